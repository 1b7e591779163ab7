/*
 * Windows that hide on Close or Escape instead of being destroyed, so that one handle serves
 * repeated showings.
 */
#include "builder/ui/hidden_windows.h"

#include "winui/message_loop.h"

namespace gd {

void ModalShellWindow::RunModal() { win::RunModalWindow(Handle(), GetWindow(Handle(), GW_OWNER)); }

void ModalShellWindow::OnClose() { ShowWindow(Handle(), SW_HIDE); }

void ModalShellWindow::OnKeyDown(UINT virtualKey) {
  if (virtualKey == VK_ESCAPE) {
    ShowWindow(Handle(), SW_HIDE);
    return;
  }
  // Other keys must go on to the default handling, or this override would swallow them.
  DefaultHandling();
}

bool ItemPropertiesWindow::Create(HWND owner) {
  return win::Window::Create(L"GlimmerdeckItemProperties", WS_EX_TOOLWINDOW, WS_CAPTION | WS_SYSMENU | WS_POPUP,
                             L"Item Properties", CW_USEDEFAULT, CW_USEDEFAULT, 480, 400, owner);
}

}  // namespace gd
