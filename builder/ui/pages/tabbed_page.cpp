#include "builder/ui/pages/tabbed_page.h"

#include <commctrl.h>

#include <algorithm>
#include <climits>

#include "package/utf8_text.h"
#include "winui/tab_control.h"

namespace gd {

namespace {

// Space between the tabs' page edge and the first controls, in dialog units.
constexpr int kTopMargin = 6;

}  // namespace

TabbedPage::TabbedPage(Step step, int templateId, int tabsId, std::span<const PageTab> tabs)
    : StepPage(step, templateId), tabsId_(tabsId), tabs_(tabs) {}

bool TabbedPage::OnInitDialog() {
  HWND tabs = Item(tabsId_);
  for (size_t i = 0; i < tabs_.size(); ++i) {
    std::wstring caption = WideFromUtf8(tabs_[i].caption);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = caption.data();
    TabCtrl_InsertItem(tabs, static_cast<int>(i), &item);
  }
  designTop_ = INT_MAX;
  for (const PageTab& tab : tabs_) {
    for (int id : tab.controls) {
      HWND control = Item(id);
      if (!control) continue;
      const RECT r = ItemRect(id);
      placed_.push_back({control, r.left, r.top});
      designTop_ = std::min<int>(designTop_, r.top);
    }
  }
  if (placed_.empty()) designTop_ = 0;
  ShowTab(0);
  return true;
}

void TabbedPage::OnSize(int width, int height) {
  HWND tabs = Item(tabsId_);
  if (!tabs) return;
  SetWindowPos(tabs, nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  RECT body{0, 0, width, height};
  TabCtrl_AdjustRect(tabs, FALSE, &body);
  RECT margin{0, kTopMargin, 0, 0};
  MapDialogRect(Handle(), &margin);
  const int shift = body.top + margin.top - designTop_;
  for (const Placed& p : placed_) {
    SetWindowPos(p.control, nullptr, p.left, p.top + shift, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  bodyBrush_.Reset();  // the body's colour is read again at the new size
  InvalidateRect(Handle(), nullptr, TRUE);
}

void TabbedPage::ShowTab(int index) {
  if (index < 0 || index >= static_cast<int>(tabs_.size())) return;
  current_ = index;
  TabCtrl_SetCurSel(Item(tabsId_), index);
  // The new tab's controls show before the others hide, so nothing flashes.
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t t = 0; t < tabs_.size(); ++t) {
      const bool chosen = static_cast<int>(t) == index;
      if (chosen != (pass == 0)) continue;
      for (int id : tabs_[t].controls) {
        const bool hidden = std::find(hiddenByRule_.begin(), hiddenByRule_.end(), id) != hiddenByRule_.end();
        Show(id, chosen && !hidden);
      }
    }
  }
}

std::string TabbedPage::TextOf(int id) const {
  return Utf8FromWide(win::WindowText(Item(id)));
}

void TabbedPage::HideByRule(int id, bool hidden) {
  std::erase(hiddenByRule_, id);
  if (hidden) hiddenByRule_.push_back(id);
  ShowTab(current_);
}

LRESULT TabbedPage::OnNotify(int id, NMHDR& header) {
  if (id == tabsId_ && header.code == TCN_SELCHANGE) {
    ShowTab(TabCtrl_GetCurSel(header.hwndFrom));
    return 0;
  }
  DefaultHandling();
  return 0;
}

INT_PTR TabbedPage::DlgProc(UINT msg, WPARAM wp, LPARAM lp) {
  // The page's own background shows inside the group boxes (the tab control
  // leaves out what its siblings cover): the tabs' body colour there too.
  if (msg == WM_CTLCOLORDLG) return reinterpret_cast<INT_PTR>(BodyBrush());
  return StepPage::DlgProc(msg, wp, lp);
}

HBRUSH TabbedPage::BodyBrush() {
  if (!bodyBrush_) bodyBrush_.Reset(CreateSolidBrush(win::TabBodyColour(Item(tabsId_))));
  return bodyBrush_.Get();
}

HBRUSH TabbedPage::OnCtlColorStatic(HDC dc, HWND) {
  // Every text and box of the page stands on the tabs' body.
  SetBkMode(dc, TRANSPARENT);
  return BodyBrush();
}

}  // namespace gd
