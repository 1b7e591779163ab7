// The hidden top-level window the control tests create their controls in, and
// the input they send to them.
#pragma once

#include <windows.h>

#include "winui/window.h"

namespace gd::win::testing {

class TestParent : public Window {
 public:
  TestParent() { Create(L"GdControlTestParent", 0, WS_OVERLAPPEDWINDOW, L"Controls", 0, 0, 640, 480, nullptr); }
};

inline RECT Bounds(int x, int y, int w, int h) { return RECT{x, y, x + w, y + h}; }

// A key press as the control receives it from the message loop.
inline void PressKey(HWND control, UINT key) {
  SendMessageW(control, WM_KEYDOWN, key, 1);
  SendMessageW(control, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
}

// A left click at `at` (the control's client coordinates).
inline void Click(HWND control, POINT at) {
  const LPARAM where = MAKELPARAM(at.x, at.y);
  SendMessageW(control, WM_MOUSEMOVE, 0, where);
  SendMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, where);
  SendMessageW(control, WM_LBUTTONUP, 0, where);
}

inline POINT Centre(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

}  // namespace gd::win::testing
