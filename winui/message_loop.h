// The program's message loop, shared by both programs.
#pragma once

#include <windows.h>

#include <functional>

namespace gd::win {

// Runs until WM_QUIT (or a GetMessage failure) and returns 0. Each message is
// offered to `takesMessage` first (shortcuts, a full-screen window's own input
// handling), then to the modeless dialogs, then translated and dispatched.
int RunMessageLoop(const std::function<bool(MSG&)>& takesMessage);

// Shows `window` as a modal window of `owner`: the owner is disabled while
// the window is visible, and messages are handled here until it hides. A
// WM_QUIT that arrives meanwhile ends the loop and is posted again.
void RunModalWindow(HWND window, HWND owner);

}  // namespace gd::win
