/*
 * Takes a window's DPI from the system where it can tell, otherwise from the window's device
 * context.
 */
#include "winui/dpi.h"

#include "winui/dc.h"

namespace gd::win {

namespace {

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);

// Looked up once, at run time: a static import would stop the program from loading where user32
// lacks the function.
GetDpiForWindowFunction SystemGetDpiForWindow() {
  static const auto function = reinterpret_cast<GetDpiForWindowFunction>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  return function;
}

}  // namespace

UINT WindowDpi(HWND hwnd) {
  if (const auto getDpi = SystemGetDpiForWindow()) {
    if (const UINT dpi = getDpi(hwnd)) return dpi;
  }
  WindowDc dc(hwnd);
  const int dpi = GetDeviceCaps(dc.Get(), LOGPIXELSX);
  return dpi > 0 ? static_cast<UINT>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

// 10 at 144 DPI gives 15.
int ScaleForDpi(int length96, UINT dpi) { return MulDiv(length96, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI); }

}  // namespace gd::win
