/*
 * Changes pictures in place: AdjustImage reorders pixels or turns them grey through GreyOf, and
 * ApplyMask turns a mask's blue channel into alpha.
 */
#include "draw/adjust.h"

#include <algorithm>

namespace gd {

uint8_t GreyOf(Pixel32 p) {
  // 0.3 b + 0.6 g + 0.1 r = v / 10, rounded half to even.
  const uint32_t v = 3u * PixelBlue(p) + 6u * PixelGreen(p) + PixelRed(p);
  uint32_t g = v / 10;
  // Blue 5 alone gives v = 15: g is 1 with rest 5, and 1 is odd, so it becomes 2. With v = 25, g
  // stays 2.
  const uint32_t rest = v % 10;
  if (rest > 5 || (rest == 5 && (g & 1) != 0)) ++g;
  return static_cast<uint8_t>(g);
}

void AdjustImage(Bitmap32& bitmap, int flags) {
  const int w = bitmap.Width();
  const int h = bitmap.Height();
  if (flags & kMirror) {
    for (int y = 0; y < h; ++y) std::reverse(bitmap.Row(y), bitmap.Row(y) + w);
  }
  if (flags & kFlip) {
    // Stops at half the height, as going on would swap the rows back.
    for (int y = 0; y < h / 2; ++y) std::swap_ranges(bitmap.Row(y), bitmap.Row(y) + w, bitmap.Row(h - 1 - y));
  }
  if (flags & kGreyscale) {
    for (Pixel32& p : bitmap.Pixels()) {
      const uint8_t g = GreyOf(p);
      p = MakePixel(g, g, g, 0);
    }
  }
}

void ApplyMask(Bitmap32& bitmap, const Bitmap32* mask) {
  if (mask == nullptr || mask->Empty() || bitmap.Empty()) return;
  Bitmap32 scaled(bitmap.Width(), bitmap.Height());
  scaled.DrawScaled(scaled.Bounds(), *mask);  // by the mask's own filter and draw mode
  const auto m = scaled.Pixels();
  auto px = bitmap.Pixels();
  for (size_t i = 0; i < px.size(); ++i) px[i] = WithAlpha(px[i], PixelBlue(m[i]));
}

}  // namespace gd
