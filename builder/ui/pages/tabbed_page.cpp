#include "builder/ui/pages/tabbed_page.h"

#include "winui/dpi.h"

namespace gd {

namespace {

// At 96 DPI: wide enough for "General Information" in the dialog font.
constexpr int kFixedTabWidth = 140;
constexpr int kFixedTabHeight = 22;
// Space between the tabs' last row and the first controls, in dialog units.
constexpr int kTopMargin = 6;

std::vector<win::TabPages::Page> PagesOf(std::span<const PageTab> tabs) {
  std::vector<win::TabPages::Page> pages;
  for (const PageTab& tab : tabs) pages.push_back({std::string(tab.caption), {tab.controls.begin(), tab.controls.end()}});
  return pages;
}

}  // namespace

TabbedPage::TabbedPage(Step step, int templateId, int tabsId, TabLayout layout, std::vector<win::TabPages::Page> tabs)
    : StepPage(step, templateId), tabsId_(tabsId), layout_(layout), pages_(std::move(tabs)) {}

TabbedPage::TabbedPage(Step step, int templateId, int tabsId, TabLayout layout, std::span<const PageTab> tabs)
    : TabbedPage(step, templateId, tabsId, layout, PagesOf(tabs)) {}

bool TabbedPage::OnInitDialog() {
  tabs_.Attach(Handle(), tabsId_, std::move(pages_));
  if (layout_ == TabLayout::kRows) tabs_.KeepControlsBelowTabs(kTopMargin);
  return true;
}

void TabbedPage::SetDpi(UINT dpi) {
  if (layout_ == TabLayout::kFixedWidth) {
    tabs_.SetTabSize(win::ScaleForDpi(kFixedTabWidth, dpi), win::ScaleForDpi(kFixedTabHeight, dpi));
  }
}

void TabbedPage::OnSize(int width, int height) {
  tabs_.Fit(width, height);
  anchors_.Apply(width, height);
}

INT_PTR TabbedPage::DlgProc(UINT msg, WPARAM wp, LPARAM lp) {
  // The page's own background shows inside the group boxes (the tab control
  // leaves out what its siblings cover). The pages of rows paint it in the
  // tabs' body colour too; the fixed-width ones leave it the dialog's face.
  if (msg == WM_CTLCOLORDLG && layout_ == TabLayout::kRows) return reinterpret_cast<INT_PTR>(tabs_.BodyBrush());
  return StepPage::DlgProc(msg, wp, lp);
}

}  // namespace gd
