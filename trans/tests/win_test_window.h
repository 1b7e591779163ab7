// Windows-side test helpers: a plain window to paint on and picture comparisons
// that ignore the alpha byte GDI does not keep.
#pragma once

#include <windows.h>

#include "draw/bitmap32.h"
#include "winui/window.h"

namespace gd::testing {

constexpr Pixel32 kColourBits = 0x00FFFFFFu;

// A topmost popup window showing nothing of its own.
class TestWindow : public win::Window {
 public:
  TestWindow(int w, int h) {
    Create(L"GdTransCanvasTest", WS_EX_TOPMOST, WS_POPUP | WS_VISIBLE, L"", 0, 0, w, h, nullptr);
    UpdateWindow(Handle());
  }
  HWND Get() const { return Handle(); }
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
