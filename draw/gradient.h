// Two-colour gradient backgrounds in eight styles: the runtime's background behind
// every item and the builder's background preview and sample row.
#pragma once

#include <array>

#include "draw/bitmap32.h"
#include "draw/color.h"
#include "draw/rect.h"

namespace gd {

// a * b / c rounded to the nearest integer, halves away from zero, as Windows'
// MulDiv; -1 when c is 0 or the result does not fit in 32 bits.
int MulDiv(int a, int b, int c);

// The colour of band n of `count`: each channel c1 + MulDiv(n, c2 - c1, count),
// kept to 8 bits. Band `count` has colour 2 exactly.
Color GradientBandColor(Color c1, Color c2, int n, int count);

// The drawing styles in the order of the user's choice 1..8 (also the order of the
// builder's sample row): top to bottom, left to right, concentric ellipses,
// concentric rectangles, top and bottom to the middle, left and right to the
// middle, pinwheel, corners to the diagonal.
inline constexpr std::array<int, 8> kGradientStyles = {1, 0, 2, 3, 4, 5, 10, 12};

// The style of a gradient choice 1..8; any other value gives style 0.
int GradientStyle(int gradient_num);

// Paints a gradient of `style` from c1 to c2 over (0, 0, rect.right, rect.bottom)
// of the canvas (rect's left and top are not used) and changes nothing else. The
// area is painted off screen band by band, each band over the ones before, then
// copied opaquely. Styles 4 and 5 need at least 2 pixels in their direction.
// Unknown styles paint the area white.
void DrawGradient(Bitmap32& canvas, int style, Color c1, Color c2, const Rect& rect);

// The random choices of a background: `random(n)` gives a uniform integer 0..n-1.
template <class Random>
int RandomGradientNum(Random&& random) {
  return random(8) + 1;
}
template <class Random>
Color RandomColor(Random&& random) {
  const int r = random(256);
  const int g = random(256);
  const int b = random(256);
  return RgbColor(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b));
}

}  // namespace gd
