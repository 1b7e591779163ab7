/*
 * Computes both pictures pixel by pixel from the coordinates alone, so equal sizes give equal
 * pictures.
 */
#include "trans/preview_samples.h"

namespace gd {

Bitmap32 PreviewSample1(int width, int height) {
  Bitmap32 out(width, height);
  const int sunX = width * 2 / 3, sunY = height / 3, r = height / 5;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int dx = x - sunX, dy = y - sunY;
      // Runs from 40 in the top row to 220 in the bottom one; a single row divides by 1 instead of
      // 0.
      const auto shade = static_cast<uint8_t>(40 + 180 * y / (height > 1 ? height - 1 : 1));
      out.Set(x, y, dx * dx + dy * dy <= r * r ? MakePixel(255, 220, 0) : MakePixel(0, shade, 255));
    }
  }
  return out;
}

Bitmap32 PreviewSample2(int width, int height) {
  Bitmap32 out(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Integer division makes 12-pixel squares.
      out.Set(x, y, ((x / 12) + (y / 12)) % 2 ? MakePixel(250, 140, 20) : MakePixel(110, 50, 10));
    }
  }
  return out;
}

}  // namespace gd
