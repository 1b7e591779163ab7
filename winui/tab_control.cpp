#include "winui/tab_control.h"

#include "package/utf8_text.h"

namespace gd::win {

bool TabControl::Create(HWND parent, const CreateArgs& args) {
  // Pages are siblings drawn over the control: it must not paint over them.
  return CreateControl(parent, args, WC_TABCONTROLW, WS_TABSTOP | WS_CLIPSIBLINGS);
}

int TabControl::AddTab(std::string_view text) {
  std::wstring wide = WideFromUtf8(text);
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = wide.data();
  return TabCtrl_InsertItem(Handle(), Count(), &item);
}

RECT TabControl::PageRect() const {
  RECT r{};
  GetWindowRect(Handle(), &r);
  MapWindowPoints(nullptr, GetParent(Handle()), reinterpret_cast<POINT*>(&r), 2);
  TabCtrl_AdjustRect(Handle(), FALSE, &r);
  return r;
}

bool TabControl::OnNotify(NMHDR& header, LRESULT& result) {
  result = 0;
  if (header.code != TCN_SELCHANGE) return false;
  if (onSelectionChanged) onSelectionChanged(Selected());
  return true;
}

}  // namespace gd::win
