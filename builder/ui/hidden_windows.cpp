#include "builder/ui/hidden_windows.h"

#include "winui/bitmap_paint.h"
#include "winui/message_loop.h"

namespace gd {

void ModalShellWindow::RunModal() { win::RunModalWindow(Handle(), GetWindow(Handle(), GW_OWNER)); }

void ModalShellWindow::OnClose() { ShowWindow(Handle(), SW_HIDE); }

void ModalShellWindow::OnKeyDown(UINT virtualKey) {
  if (virtualKey == VK_ESCAPE) {
    ShowWindow(Handle(), SW_HIDE);
    return;
  }
  DefaultHandling();
}

bool FullscreenPreviewWindow::Create(HWND owner) {
  return win::Window::Create(L"GlimmerdeckFullscreenPreview", WS_EX_TOPMOST, WS_POPUP, L"Fullscreen Preview", 0, 0,
                             GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), owner);
}

void FullscreenPreviewWindow::RunWithPicture(Bitmap32 picture) {
  // The screen may have changed size since the window was made.
  SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
               SWP_NOACTIVATE);
  picture_ = std::move(picture);
  InvalidateRect(Handle(), nullptr, TRUE);
  RunModal();
  picture_.reset();
}

bool FullscreenPreviewWindow::OnEraseBackground(HDC dc) {
  RECT client{};
  GetClientRect(Handle(), &client);
  if (picture_ && picture_->Width() >= client.right && picture_->Height() >= client.bottom) return true;
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  return true;
}

void FullscreenPreviewWindow::OnPaint(HDC dc, const PAINTSTRUCT& /*paint*/) {
  if (picture_) win::PaintBitmap32(dc, 0, 0, *picture_);
}

bool PreviewToolbarWindow::Create(HWND owner) {
  return win::Window::Create(L"GlimmerdeckPreviewToolbar", WS_EX_TOOLWINDOW | WS_EX_TOPMOST, WS_POPUP | WS_BORDER,
                             L"Preview Toolbar", 0, 0, 320, 40, owner);
}

}  // namespace gd
