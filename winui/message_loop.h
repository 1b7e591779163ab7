// The program's message loop, shared by both programs.
#pragma once

#include <windows.h>

#include <functional>

namespace gd::win {

// Runs until WM_QUIT (or a GetMessage failure) and returns 0. Each message is
// offered to `takesMessage` first (shortcuts, a full-screen window's own input
// handling), then to the modeless dialogs, then translated and dispatched.
int RunMessageLoop(const std::function<bool(MSG&)>& takesMessage);

}  // namespace gd::win
