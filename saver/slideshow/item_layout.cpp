/*
 * Pure rectangle arithmetic: PictureRectFor picks a rule by code and falls back on Fit where the
 * aspect ratio must be kept. Results may reach outside the screen when a picture is shown at its
 * own size.
 */
#include "saver/slideshow/item_layout.h"

#include <cmath>
#include <cstdlib>

namespace gd {

namespace {

int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }  // default mode: to even

int Random(const RandomInt& random, int n) { return n <= 0 ? 0 : random(n); }

}  // namespace

// Example: 800 x 600 on 1920 x 1080 is narrower than the screen, so the width becomes 1080 * 800 /
// 600 = 1440 and the rectangle runs from 240 to 1680.
Rect Fit(int W, int H, int w, int h) {
  if (W == 0 || H == 0 || w == 0 || h == 0) return {0, 0, W, H};
  int width = W;
  int height = H;
  if (static_cast<double>(w) / h >= static_cast<double>(W) / H) {
    height = RoundHalfEven(static_cast<double>(W) * h / w);
  } else {
    width = RoundHalfEven(static_cast<double>(H) * w / h);
  }
  const int left = (W - width) / 2;
  const int top = (H - height) / 2;
  return {left, top, left + width, top + height};
}

Rect PictureRectFor(int code, int W, int H, int w, int h, const RandomInt& random) {
  const bool fits = w <= W && h <= H;
  if (code == 1) return {0, 0, W, H};
  if (code == 0 && w > 0 && h > 0) {
    // Both halves are truncated, so an odd w2 of 1081 gives a width of 1080. The long long product
    // avoids overflow.
    if (static_cast<double>(W) / w > static_cast<double>(H) / h) {
      const int w2 = static_cast<int>(static_cast<long long>(w) * H / h);
      return {W / 2 - w2 / 2, 0, W / 2 + w2 / 2, H};
    }
    const int h2 = static_cast<int>(static_cast<long long>(h) * W / w);
    return {0, H / 2 - h2 / 2, W, H / 2 + h2 / 2};
  }
  if (code == 2 || (code == 4 && fits)) {
    const int left = (W - w) / 2;
    const int top = (H - h) / 2;
    return {left, top, left + w, top + h};
  }
  if (code == 4) return Fit(W, H, w, h);
  if (code == 3 || (code == 5 && fits)) {
    const int dx = W - w;
    const int dy = H - h;
    // A 1200-wide picture on a 1000-wide screen gets left between -199 and 0, so it still covers
    // the full width.
    int left = Random(random, std::abs(dx));
    if (dx <= 0) left = -left;
    int top = Random(random, std::abs(dy));
    if (dy <= 0) top = -top;
    return {left, top, left + w, top + h};
  }
  // 5 when too big, and any other code (0 with an empty picture included).
  Rect r = Fit(W, H, w, h);
  // With left at 240 the shift is -240 to 239, which keeps the picture on the screen.
  if (r.left > 0) r = r.Offset(Random(random, 2 * r.left) - r.left, 0);
  if (r.top > 0) r = r.Offset(0, Random(random, 2 * r.top) - r.top);
  return r;
}

}  // namespace gd
