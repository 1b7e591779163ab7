// Windows-side test helpers: a plain window to paint on and picture comparisons
// that ignore the alpha byte GDI does not keep.
#pragma once

#include <windows.h>

#include "draw/bitmap32.h"

namespace gd::testing {

constexpr Pixel32 kColourBits = 0x00FFFFFFu;

// A topmost popup window showing nothing of its own.
class TestWindow {
 public:
  TestWindow(int w, int h) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"GdTransCanvasTest";
    RegisterClassW(&wc);
    window_ = CreateWindowExW(WS_EX_TOPMOST, wc.lpszClassName, L"", WS_POPUP | WS_VISIBLE, 0, 0, w, h,
                              nullptr, nullptr, wc.hInstance, nullptr);
    UpdateWindow(window_);
  }
  ~TestWindow() { DestroyWindow(window_); }
  HWND Get() const { return window_; }

 private:
  HWND window_;
};

inline bool SameColours(const Bitmap32& a, const Bitmap32& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (size_t i = 0; i < a.Pixels().size(); ++i) {
    if ((a.Pixels()[i] & kColourBits) != (b.Pixels()[i] & kColourBits)) return false;
  }
  return true;
}

inline Bitmap32 Colours(int w, int h, uint8_t blue) {
  Bitmap32 p(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p.Set(x, y, MakePixel(x * 3, y * 5, blue));
  return p;
}

}  // namespace gd::testing
