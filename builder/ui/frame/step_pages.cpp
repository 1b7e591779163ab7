#include "builder/ui/frame/step_pages.h"

#include "builder/ui/pages/background_page.h"
#include "builder/ui/pages/create_page.h"
#include "builder/ui/pages/information_page.h"
#include "builder/ui/pages/media_page.h"
#include "builder/ui/pages/music_page.h"
#include "builder/ui/pages/options_page.h"
#include "builder/ui/pages/special_page.h"

namespace gd {

StepPages::StepPages()
    : pages_{std::make_unique<MediaPage>(),       std::make_unique<MusicPage>(),   std::make_unique<BackgroundPage>(),
             std::make_unique<InformationPage>(), std::make_unique<OptionsPage>(), std::make_unique<SpecialPage>(),
             std::make_unique<CreatePage>()} {}

StepPages::~StepPages() = default;

bool StepPages::Create(HWND parent, PageHost& host) {
  for (const auto& page : pages_) {
    page->SetHost(host);
    if (!page->CreateModeless(parent, page->TemplateId())) return false;
    ShowWindow(page->Handle(), SW_HIDE);
  }
  return true;
}

void StepPages::Show(Step step) {
  // The new page shows before the old one hides, so the area never flashes empty.
  ShowWindow(pages_[IndexOf(step)]->Handle(), SW_SHOW);
  for (const auto& page : pages_) {
    if (page->PageStep() != step) ShowWindow(page->Handle(), SW_HIDE);
  }
}

void StepPages::ProjectReplaced() {
  for (const auto& page : pages_) page->ProjectReplaced();
}

void StepPages::SetDpi(UINT dpi) {
  for (const auto& page : pages_) page->SetDpi(dpi);
}

void StepPages::SetBounds(const RECT& r) {
  for (const auto& page : pages_) {
    SetWindowPos(page->Handle(), nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

}  // namespace gd
