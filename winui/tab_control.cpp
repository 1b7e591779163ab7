/*
 * Wraps the system's tab control, which draws the tabs and the body but knows nothing of the
 * pages. PageRect tells where a page belongs, TabBodyColour which colour lies behind it, and
 * OnNotify reports the newly selected tab so that the caller can switch pages.
 */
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

// Pages are siblings of the control, so its screen rectangle is first converted to the parent's
// coordinates and then reduced to the area inside the tabs and borders.
RECT TabControl::PageRect() const {
  RECT r{};
  GetWindowRect(Handle(), &r);
  MapWindowPoints(nullptr, GetParent(Handle()), reinterpret_cast<POINT*>(&r), 2);
  TabCtrl_AdjustRect(Handle(), FALSE, &r);
  return r;
}

COLORREF TabBodyColour(HWND tab) {
  RECT r{};
  GetClientRect(tab, &r);
  COLORREF colour = GetSysColor(COLOR_BTNFACE);
  RECT body = r;
  TabCtrl_AdjustRect(tab, FALSE, &body);
  // The sample is taken 8 pixels above the body's bottom edge; a body too small for that gets the
  // button face colour.
  if (body.right - body.left < 8 || body.bottom - body.top < 16) return colour;
  HDC screen = GetDC(tab);
  HDC memory = CreateCompatibleDC(screen);
  // Made from the window's context: a bitmap compatible with the new memory context would be
  // monochrome.
  HBITMAP bitmap = CreateCompatibleBitmap(screen, r.right, r.bottom);
  HGDIOBJ old = SelectObject(memory, bitmap);
  // The control draws itself into the bitmap, so pages or other windows covering it on the screen
  // do not affect the sample.
  SendMessageW(tab, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT | PRF_ERASEBKGND);
  const COLORREF pixel = GetPixel(memory, (body.left + body.right) / 2, body.bottom - 8);
  if (pixel != CLR_INVALID) colour = pixel;
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(tab, screen);
  return colour;
}

bool TabControl::OnNotify(NMHDR& header, LRESULT& result) {
  result = 0;
  if (header.code != TCN_SELCHANGE || !onSelectionChanged) return false;
  onSelectionChanged(Selected());
  return true;
}

}  // namespace gd::win
