// Private to draw/: the per-pixel arithmetic shared by the drawing routines.
#pragma once

#include <cstddef>
#include <cstdint>

#include "draw/bitmap32.h"
#include "draw/pixel_math.h"

namespace gd::internal {

// Combines a row of `n` source pixels into the target row by a draw mode.
void CombineRow(Pixel32* dst, const Pixel32* src, size_t n, DrawMode mode, uint8_t master);

// Linear interpolation of all four channels between p (w = 0) and q (w = 256).
inline uint32_t LerpPixel(uint32_t p, uint32_t q, uint32_t w) {
  const uint32_t iw = 256 - w;
  const uint32_t rb = (((p & 0x00FF00FFu) * iw + (q & 0x00FF00FFu) * w + 0x00800080u) >> 8) & 0x00FF00FFu;
  const uint32_t ag =
      ((((p >> 8) & 0x00FF00FFu) * iw + ((q >> 8) & 0x00FF00FFu) * w + 0x00800080u)) & 0xFF00FF00u;
  return rb | ag;
}

}  // namespace gd::internal
