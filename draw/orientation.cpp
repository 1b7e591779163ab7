/*
 * Turns a stored photo upright by visiting each pixel of the result and fetching the stored pixel
 * that belongs there, so no target pixel is missed.
 */
#include "draw/orientation.h"

#include "draw/photo_metadata.h"

namespace gd {

int JpegOrientation(const uint8_t* data, size_t size) { return ReadJpegHead(data, size).orientation; }

Bitmap32 Upright(const Bitmap32& stored, int orientation) {
  // 1 and values outside 1 to 8 give an unchanged copy.
  if (orientation < 2 || orientation > 8) return stored;
  const int w = stored.Width();
  const int h = stored.Height();
  const bool swap = OrientationSwapsSides(orientation);
  Bitmap32 upright(swap ? h : w, swap ? w : h);
  const int uw = upright.Width();
  const int uh = upright.Height();
  for (int y = 0; y < uh; ++y) {
    Pixel32* row = upright.Row(y);
    for (int x = 0; x < uw; ++x) {
      int sx = x;
      int sy = y;
      // For 5 to 8, x runs below h and y below w, which keeps the crossed indices inside `stored`.
      switch (orientation) {
        case 2: sx = w - 1 - x; break;
        case 3: sx = w - 1 - x; sy = h - 1 - y; break;
        case 4: sy = h - 1 - y; break;
        case 5: sx = y; sy = x; break;
        // A 4 x 3 picture becomes 3 x 4; its (0, 0) comes from stored (0, 2), the bottom left.
        case 6: sx = y; sy = h - 1 - x; break;
        case 7: sx = w - 1 - y; sy = h - 1 - x; break;
        case 8: sx = w - 1 - y; sy = x; break;
        default: break;
      }
      row[x] = stored.At(sx, sy);
    }
  }
  return upright;
}

}  // namespace gd
