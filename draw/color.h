// Colours as the settings and packages store them: 32-bit values with red in the
// low byte, then green, then blue.
#pragma once

#include <cstdint>

#include "draw/bitmap32.h"

namespace gd {

using Color = uint32_t;

constexpr Color RgbColor(uint8_t r, uint8_t g, uint8_t b) {
  return static_cast<Color>(r) | (static_cast<Color>(g) << 8) | (static_cast<Color>(b) << 16);
}
constexpr uint8_t ColorRed(Color c) { return static_cast<uint8_t>(c); }
constexpr uint8_t ColorGreen(Color c) { return static_cast<uint8_t>(c >> 8); }
constexpr uint8_t ColorBlue(Color c) { return static_cast<uint8_t>(c >> 16); }

// The colour as a pixel of the given alpha (the colour's high byte is ignored).
constexpr Pixel32 ColorToPixel(Color c, uint8_t alpha = 255) {
  return MakePixel(ColorRed(c), ColorGreen(c), ColorBlue(c), alpha);
}
constexpr Color PixelToColor(Pixel32 p) { return RgbColor(PixelRed(p), PixelGreen(p), PixelBlue(p)); }

}  // namespace gd
