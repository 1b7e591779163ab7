// The exact integer arithmetic of alpha blending, shared by the draw modes and the
// whole-picture mixes. Two channels travel together in one 32-bit value (bits 0-7
// and 16-23); each 16-bit lane holds a product of at most 255 * 255, and the
// rounding carries never cross into the other lane.
#pragma once

#include <cstdint>

#include "draw/bitmap32.h"

namespace gd {

// x / 255 rounded to nearest, exact for 0 <= x <= 255 * 255.
constexpr uint32_t Div255(uint32_t x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

// round(x * a / 255) in both lanes of x at once.
constexpr uint32_t ScaleLanes(uint32_t x, uint32_t a) {
  uint32_t t = x * a + 0x00800080u;
  t += (t >> 8) & 0x00FF00FFu;
  return (t >> 8) & 0x00FF00FFu;
}

// round((s * a + d * (255 - a)) / 255) in both lanes at once. One rounding of the
// sum, where BlendPixel's ScaleLanes(s, a) + ScaleLanes(d, 255 - a) rounds each
// term: the two differ by one now and then, and each keeps the results it has
// always produced.
constexpr uint32_t MixLanes(uint32_t s, uint32_t d, uint32_t a) {
  uint32_t x = s * a + d * (255 - a) + 0x00800080u;
  return ((x + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

// Every channel of `d`, alpha included, moved towards `s` by a / 255 (unlike the
// draw modes' BlendPixel, which keeps the alpha of what lies below).
constexpr Pixel32 MixPixel(Pixel32 s, Pixel32 d, uint32_t a) {
  return MixLanes(s & 0x00FF00FFu, d & 0x00FF00FFu, a) |
         (MixLanes((s >> 8) & 0x00FF00FFu, (d >> 8) & 0x00FF00FFu, a) << 8);
}

}  // namespace gd
