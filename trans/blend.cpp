/*
 * Blends 32-bit pictures in memory, pixel by pixel. The blend of a part first works out where the
 * two pictures overlap and scales each source pixel's own alpha by the master; the two
 * whole-picture fades run one index over the flat pixel arrays, so they return early on unequal
 * sizes, and they take the source's alpha as 255.
 */
#include "trans/blend.h"

#include <cstddef>

namespace gd {
namespace {

bool SameSize(const Bitmap32& a, const Bitmap32& b) {
  return a.Width() == b.Width() && a.Height() == b.Height();
}

constexpr Pixel32 kOpaque = 0xFF000000u;

}  // namespace

void SetAlpha(Bitmap32& picture, uint8_t alpha) {
  const Pixel32 a = static_cast<Pixel32>(alpha) << 24;
  for (Pixel32& p : picture.Pixels()) p = (p & 0x00FFFFFFu) | a;
}

void BlendOver(Bitmap32& dst, int x, int y, const Bitmap32& src, const Rect& from, uint8_t master) {
  const Rect s = from.Intersect(src.Bounds());
  // Measured from the uncut `from`, so that clipping does not shift the picture: x = 10 with
  // from.left = -4 gives 14, and source column 0 lands in column 14.
  const int dx = x - from.left;
  const int dy = y - from.top;
  const Rect d = s.Offset(dx, dy).Intersect(dst.Bounds());
  if (d.IsEmpty()) return;
  for (int row = d.top; row < d.bottom; ++row) {
    Pixel32* out = dst.Row(row);
    const Pixel32* in = src.Row(row - dy);
    for (int col = d.left; col < d.right; ++col) {
      const Pixel32 sp = in[col - dx];
      // Alpha 128 under master 128 gives 16384 / 255, rounded to 64.
      const uint32_t a = Div255(PixelAlpha(sp) * uint32_t{master});
      out[col] = BlendPixel(sp, out[col], a);
    }
  }
}

void MixOpaque(Bitmap32& dst, const Bitmap32& under, const Bitmap32& over, uint8_t v) {
  if (!SameSize(dst, under) || !SameSize(dst, over)) return;
  Pixel32* out = dst.Pixels().data();
  const Pixel32* u = under.Pixels().data();
  const Pixel32* o = over.Pixels().data();
  const size_t n = dst.Pixels().size();
  for (size_t i = 0; i < n; ++i) out[i] = BlendPixel(o[i] | kOpaque, u[i], v);
}

void FadeFromBlack(Bitmap32& dst, const Bitmap32& src, uint8_t v) {
  if (!SameSize(dst, src)) return;
  Pixel32* out = dst.Pixels().data();
  const Pixel32* in = src.Pixels().data();
  const size_t n = dst.Pixels().size();
  for (size_t i = 0; i < n; ++i) out[i] = BlendPixel(in[i] | kOpaque, 0, v);
}

}  // namespace gd
