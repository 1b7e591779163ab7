// Alpha blending of 32-bit pictures with a master alpha, as the fades need it.
// Every channel, alpha included, becomes d + (s - d) * a / 255 rounded, where
// a = source alpha * master / 255 rounded.
// These belong with the draw modes in draw/; kept here until that lands.
#pragma once

#include <cstdint>

#include "draw/bitmap32.h"

namespace gd {

// Gives every pixel the alpha `alpha`, keeping its colour.
void SetAlpha(Bitmap32& picture, uint8_t alpha);

// Blends the part `from` of `src` onto `dst` with its corner at (x, y); whatever falls
// outside either picture is cut off.
void BlendOver(Bitmap32& dst, int x, int y, const Bitmap32& src, const Rect& from, uint8_t master);

// One pass for "copy `under` to `dst`, then blend `over`, taken as opaque, on it with
// master alpha `v`". All three must be the same size (else nothing happens).
void MixOpaque(Bitmap32& dst, const Bitmap32& under, const Bitmap32& over, uint8_t v);

// One pass for "clear `dst` to transparent black, then blend `src`, taken as opaque,
// on it with master alpha `v`". Both must be the same size (else nothing happens).
void FadeFromBlack(Bitmap32& dst, const Bitmap32& src, uint8_t v);

// x / 255 rounded to nearest, exact for 0 <= x <= 255 * 255.
constexpr uint32_t Div255(uint32_t x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

// Blends two channels at once (bits 0-7 and 16-23): s * a + d * (255 - a), divided by
// 255 with Div255's rounding in each 16-bit lane.
constexpr uint32_t BlendLanes(uint32_t s, uint32_t d, uint32_t a) {
  uint32_t x = s * a + d * (255 - a) + 0x00800080u;
  return ((x + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

// Every channel of `d`, alpha included, moved towards `s` by a / 255 (unlike the
// draw modes' BlendPixel, which keeps the alpha of what lies below).
constexpr Pixel32 MixPixel(Pixel32 s, Pixel32 d, uint32_t a) {
  return BlendLanes(s & 0x00FF00FFu, d & 0x00FF00FFu, a) |
         (BlendLanes((s >> 8) & 0x00FF00FFu, (d >> 8) & 0x00FF00FFu, a) << 8);
}

}  // namespace gd
