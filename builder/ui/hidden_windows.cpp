#include "builder/ui/hidden_windows.h"

namespace gd {

bool FullscreenPreviewWindow::Create(HWND owner) {
  return win::Window::Create(L"GlimmerdeckFullscreenPreview", WS_EX_TOPMOST, WS_POPUP, L"Preview", 0, 0,
                             GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), owner);
}

bool PreviewToolbarWindow::Create(HWND owner) {
  return win::Window::Create(L"GlimmerdeckPreviewToolbar", WS_EX_TOOLWINDOW | WS_EX_TOPMOST, WS_POPUP | WS_BORDER,
                             L"Preview Toolbar", 0, 0, 320, 40, owner);
}

bool ItemPropertiesWindow::Create(HWND owner) {
  return win::Window::Create(L"GlimmerdeckItemProperties", WS_EX_TOOLWINDOW, WS_CAPTION | WS_SYSMENU | WS_POPUP,
                             L"Item Properties", CW_USEDEFAULT, CW_USEDEFAULT, 480, 400, owner);
}

}  // namespace gd
