#include "winui/tab_control.h"

#include "package/utf8_text.h"
#include "winui/window.h"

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

COLORREF TabBodyColour(HWND tabControl) {
  RECT r{};
  GetClientRect(tabControl, &r);
  COLORREF colour = GetSysColor(COLOR_BTNFACE);
  RECT page = r;
  TabCtrl_AdjustRect(tabControl, FALSE, &page);
  if (page.right - page.left < 16 || page.bottom - page.top < 16) return colour;
  // Let the control paint itself into memory and take a pixel of its body.
  const HDC screen = GetDC(tabControl);
  const HDC memory = CreateCompatibleDC(screen);
  GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(screen, r.right, r.bottom));
  const HGDIOBJ old = SelectObject(memory, bitmap.Get());
  SendMessageW(tabControl, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT | PRF_ERASEBKGND);
  const COLORREF body = GetPixel(memory, (page.left + page.right) / 2, page.bottom - 8);
  if (body != CLR_INVALID) colour = body;
  SelectObject(memory, old);
  DeleteDC(memory);
  ReleaseDC(tabControl, screen);
  return colour;
}

}  // namespace gd::win
