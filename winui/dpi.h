// The DPI a window is shown at, and lengths designed at 96 DPI scaled to it.
#pragma once

#include <windows.h>

namespace gd::win {

// GetDpiForWindow where the system has it (Windows 10 1607 and later); the
// screen's DPI elsewhere (older systems, Wine), which is what they scale by.
UINT WindowDpi(HWND hwnd);

// A length designed at 96 DPI, at `dpi`, rounded to the nearest pixel.
int ScaleForDpi(int length96, UINT dpi);

}  // namespace gd::win
