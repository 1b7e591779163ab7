/*
 * Chooses a panel from the size code and from whether the video fits the screen: the whole screen,
 * centred at its own size, scaled by Fit, or own-size or fitted at a random place.
 */
#include "saver/slideshow/video_layout.h"

namespace gd {

namespace {

Rect Sized(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }

}  // namespace

Rect VideoPanelRect(int code, int SW, int SH, int vw, int vh, const RandomInt& random) {
  const bool fits = SW >= vw && SH >= vh;
  if (code == 1) return Sized(0, 0, SW, SH);
  if ((code == 2 || code == 4) && fits) {
    const int width = vw + 1;
    const int height = vh + 1;
    return Sized(SW / 2 - width / 2, SH / 2 - height / 2, width, height);
  }
  if (code == 0 || code == 2 || code == 4) {
    const Rect f = Fit(SW, SH, vw + 1, vh + 1);
    return Sized(f.left, f.top, f.Width() + 1, f.Height() + 1);
  }
  int width = vw + 1;
  int height = vh + 1;
  if (!fits) {
    const Rect f = Fit(SW, SH, vw, vh);
    width = f.Width();
    height = f.Height();
  }
  // A video exactly as wide as the screen makes SW - width -1, because of the extra pixel; the
  // guard then gives 0 without calling random.
  const auto below = [&random](int n) { return n <= 0 ? 0 : random(n); };
  const int left = below(SW - width);
  const int top = below(SH - height);
  return Sized(left, top, width, height);
}

}  // namespace gd
