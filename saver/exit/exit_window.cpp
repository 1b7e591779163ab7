/*
 * Shows the exit banner as a topmost popup and holds the caller in a message loop of its own until
 * closed_ is set. A click on the close box, a click on the banner and a quit message all end in
 * OnCloseBox. Drawing, cursor and clicks share the rectangle from CloseBox.
 */
#include "saver/exit/exit_window.h"

#include "win/open_address.h"
#include "winui/bitmap_paint.h"

namespace gd {

void ExitWindow::ShowModal(const Bitmap32& banner, const std::optional<std::string>& link) {
  banner_ = banner;
  link_ = link;
  const int w = banner_.Width();
  const int h = banner_.Height();
  const int left = (GetSystemMetrics(SM_CXSCREEN) - w) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - h) / 2;
  if (!Create(L"TExitWindow", WS_EX_TOPMOST, WS_POPUP, L"Exit Banner", left, top, w, h, nullptr)) return;
  ShowWindow(Handle(), SW_SHOW);
  SetForegroundWindow(Handle());
  MSG msg;
  while (!closed_) {
    const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0) {
      // The program is asked to end: the quit belongs to the program's own loop,
      // which would otherwise never see it, and the banner goes with it.
      PostQuitMessage(static_cast<int>(msg.wParam));
      OnCloseBox();
      return;
    }
    // GetMessageW reports an error with -1, which would pass for a message if only 0 were tested.
    if (got < 0) {
      OnCloseBox();
      return;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

// In client coordinates, measured from the right edge: a banner 400 pixels wide gives left 370,
// top 8, right 391, bottom 29.
RECT ExitWindow::CloseBox() const {
  const int right = banner_.Width() - kCloseRight;
  return RECT{right - kCloseSize, kCloseTop, right, kCloseTop + kCloseSize};
}

void ExitWindow::OnBannerClick() {
  if (link_) OpenWebAddress(link_);
  OnCloseBox();
}

// Destroying the window does not end the loop in ShowModal; closed_ does.
void ExitWindow::OnCloseBox() {
  closed_ = true;
  DestroyWindow(Handle());
}

void ExitWindow::OnPaint(HDC dc, const PAINTSTRUCT&) {
  win::PaintBitmap32(dc, 0, 0, banner_);
  // The close box: a framed square with a cross.
  RECT box = CloseBox();
  FillRect(dc, &box, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  FrameRect(dc, &box, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  // Declared before the selection scope, so the pen is deselected before it is deleted.
  win::GdiObject<HPEN> pen(CreatePen(PS_SOLID, 2, RGB(0, 0, 0)));
  win::SelectObjectScope select(dc, pen.Get());
  MoveToEx(dc, box.left + 5, box.top + 5, nullptr);
  LineTo(dc, box.right - 5, box.bottom - 5);
  MoveToEx(dc, box.right - 6, box.top + 5, nullptr);
  LineTo(dc, box.left + 4, box.bottom - 5);
}

bool ExitWindow::OnSetCursor(HWND, int, UINT) {
  POINT p;
  GetCursorPos(&p);
  // The cursor position is in screen coordinates, the close box in client ones.
  ScreenToClient(Handle(), &p);
  const RECT box = CloseBox();
  const bool hand = PtInRect(&box, p) || link_.has_value();
  SetCursor(LoadCursor(nullptr, hand ? IDC_HAND : IDC_ARROW));
  return true;
}

// A click outside the box closes the banner too, even without a link.
void ExitWindow::OnLButtonUp(POINT at, UINT) {
  const RECT box = CloseBox();
  if (PtInRect(&box, at)) OnCloseBox();
  else OnBannerClick();
}

}  // namespace gd
