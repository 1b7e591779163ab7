// The one message the runtime shows about its package.
#pragma once

#include <windows.h>

#include <string>

namespace gd {

inline constexpr wchar_t kDamagedPackageMessage[] =
    L"The screen saver can not run because of one of the following reasons:\r\n\r\n"
    L"* The file is corrupted\r\n"
    L"* Your computer is out of resources\r\n"
    L"* Windows error";

// Shows the cursor and the message box captioned with the application title.
inline void ShowDamagedPackageMessage(const std::wstring& applicationTitle) {
  ShowCursor(TRUE);
  MessageBoxW(nullptr, kDamagedPackageMessage, applicationTitle.c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace gd
