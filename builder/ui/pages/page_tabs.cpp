/*
 * Fills a tab control, shows the controls in the chosen tab's id range and supplies the brush that
 * the page's texts are painted on. Attach comes first, since it stores the window handles the
 * other methods use. The body colour is sampled from the tab control when first asked for, and the
 * brush made of it is kept until SetDpi or Fit drops it.
 */
#include "builder/ui/pages/page_tabs.h"

#include <commctrl.h>

#include "package/code_page_text.h"
#include "winui/dpi.h"
#include "winui/tab_control.h"

namespace gd {
namespace {

// At 96 DPI: wide enough for "General Information" in the dialog font.
constexpr int kTabWidth = 140;
constexpr int kTabHeight = 22;

}  // namespace

void PageTabs::Attach(HWND page, int tabControlId, std::vector<Tab> tabs) {
  page_ = page;
  control_ = GetDlgItem(page, tabControlId);
  tabs_ = std::move(tabs);
  for (size_t i = 0; i < tabs_.size(); ++i) {
    std::wstring caption = WideFromCodePage(tabs_[i].caption);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = caption.data();
    TabCtrl_InsertItem(control_, static_cast<int>(i), &item);
  }
  Select(0);
}

void PageTabs::SetDpi(UINT dpi) {
  TabCtrl_SetItemSize(control_, win::ScaleForDpi(kTabWidth, dpi), win::ScaleForDpi(kTabHeight, dpi));
  bodyBrush_ = {};
}

void PageTabs::Fit(int width, int height) {
  SetWindowPos(control_, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  bodyBrush_ = {};
}

COLORREF PageTabs::BodyColour() {
  // Called for its side effect: bodyColour_ is current only once the brush exists.
  BodyBrush();
  return bodyColour_;
}

HBRUSH PageTabs::BodyBrush() {
  if (!bodyBrush_) {
    bodyColour_ = win::TabBodyColour(control_);
    bodyBrush_ = win::GdiObject<HBRUSH>(CreateSolidBrush(bodyColour_));
  }
  return bodyBrush_.Get();
}

HBRUSH PageTabs::ControlColour(HDC dc, HWND control) {
  wchar_t cls[16] = {};
  GetClassNameW(control, cls, 16);
  if (lstrcmpiW(cls, L"Edit") == 0) return nullptr;
  SetBkMode(dc, TRANSPARENT);
  return BodyBrush();
}

bool PageTabs::OnNotify(const NMHDR& header) {
  if (header.hwndFrom != control_ || header.code != TCN_SELCHANGE) return false;
  Select(TabCtrl_GetCurSel(control_));
  return true;
}

void PageTabs::Select(int index) {
  // Setting the selection in code sends no TCN_SELCHANGE, so Select cannot call itself through
  // OnNotify.
  TabCtrl_SetCurSel(control_, index);
  const HWND focus = GetFocus();
  for (size_t t = 0; t < tabs_.size(); ++t) {
    for (int id = tabs_[t].firstId; id <= tabs_[t].lastId; ++id) {
      const HWND control = GetDlgItem(page_, id);
      // Ids without a control are passed over, so a range may have gaps. The tab control must stay
      // visible even if its own id falls inside one.
      if (!control || control == control_) continue;
      const bool shown = static_cast<int>(t) == index;
      // The keyboard stays on the tabs rather than on a control that disappears.
      if (!shown && control == focus) SetFocus(control_);
      ShowWindow(control, shown ? SW_SHOW : SW_HIDE);
    }
  }
}

int PageTabs::Selected() const { return TabCtrl_GetCurSel(control_); }

}  // namespace gd
