/*
 * Pumps the calling thread's messages, either for the program's whole run or for as long as a
 * modal window is visible. Both loops offer a message to the tab pages and dialogs before
 * translating and dispatching it, and skip the rest once it is taken.
 */
#include "winui/message_loop.h"

#include "winui/dialog.h"
#include "winui/tab_pages.h"

namespace gd::win {

int RunMessageLoop(const std::function<bool(MSG&)>& takesMessage) {
  MSG msg;
  // GetMessageW returns 0 for WM_QUIT and -1 on failure, so a plain test for non-zero would keep
  // looping on an error.
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (takesMessage && takesMessage(msg)) continue;
    if (RouteTabPagesKey(msg) || RouteDialogMessage(msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}

void RunModalWindow(HWND window, HWND owner) {
  if (!window) return;
  // An owner that was already disabled, by an outer modal window for instance, must stay so
  // afterwards.
  const bool ownerWasEnabled = owner && IsWindowEnabled(owner);
  if (ownerWasEnabled) EnableWindow(owner, FALSE);
  ShowWindow(window, SW_SHOW);
  SetForegroundWindow(window);
  MSG msg;
  while (IsWindow(window) && IsWindowVisible(window)) {
    const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got <= 0) {
      // GetMessageW has removed the WM_QUIT, so it is posted again with its exit code for the
      // outer loop to end too.
      if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (RouteTabPagesKey(msg) || RouteDialogMessage(msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  // The owner comes back before the window goes, so the system activates it, not another program.
  if (ownerWasEnabled) EnableWindow(owner, TRUE);
  if (IsWindow(window)) ShowWindow(window, SW_HIDE);
  if (owner) SetForegroundWindow(owner);
}

}  // namespace gd::win
