/*
 * Resizes, fills, copies and blends 32-bit pictures. Draw goes by the source's mode: opaque
 * sources pass through CopyRect, blended ones row by row through CombineRow, which calls
 * BlendPixel where skipping or plainly copying a pixel will not do. Both paths clip the rectangle
 * to the source first and then to the target, so the row pointers stay inside both pixel buffers.
 */
#include "draw/bitmap32.h"

#include <algorithm>
#include <cstring>

#include "draw/internal/pixel_ops.h"

namespace gd {

// With pixel alpha 128 and master 128, a is 128 * 128 / 255 rounded, 64. The two weights add up to
// 255, so a channel sum cannot pass 255 and carry into the next lane.
Pixel32 BlendPixel(Pixel32 f, Pixel32 b, uint8_t master) {
  const uint32_t a = Div255(uint32_t{PixelAlpha(f)} * master);
  if (a == 0) return b;
  if (a == 255) return f;
  // Red with blue, and green alone: each channel round(a * f / 255) + round((255 - a) * b / 255).
  const uint32_t rb = ScaleLanes(f & 0x00FF00FFu, a) + ScaleLanes(b & 0x00FF00FFu, 255 - a);
  const uint32_t g = ScaleLanes((f >> 8) & 0xFFu, a) + ScaleLanes((b >> 8) & 0xFFu, 255 - a);
  return (b & 0xFF000000u) | rb | (g << 8);
}

namespace internal {

void CombineRow(Pixel32* dst, const Pixel32* src, size_t n, DrawMode mode, uint8_t master) {
  if (mode == DrawMode::kOpaque) {
    std::memmove(dst, src, n * sizeof(Pixel32));
    return;
  }
  if (master == 0) return;
  for (size_t i = 0; i < n; ++i) {
    const Pixel32 f = src[i];
    const uint32_t fa = PixelAlpha(f);
    if (fa == 255 && master == 255) {
      dst[i] = f;
    } else if (fa != 0) {
      dst[i] = BlendPixel(f, dst[i], master);
    }
  }
}

}  // namespace internal

void Bitmap32::SetSize(int width, int height, Pixel32 fill) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  // One empty side empties both: 0 x 5 is stored as 0 x 0.
  if (width_ == 0 || height_ == 0) width_ = height_ = 0;
  pixels_.assign(static_cast<size_t>(width_) * height_, fill);
}

void Bitmap32::FillRect(const Rect& r, Pixel32 p) {
  const Rect c = r.Intersect(Bounds());
  if (c.IsEmpty()) return;
  for (int y = c.top; y < c.bottom; ++y) std::fill(Row(y) + c.left, Row(y) + c.right, p);
}

void Bitmap32::SetAlpha(uint8_t a) {
  const Pixel32 alpha = static_cast<Pixel32>(a) << 24;
  for (Pixel32& p : pixels_) p = (p & 0x00FFFFFFu) | alpha;
}

void Bitmap32::CopyRect(int x, int y, const Bitmap32& src, const Rect& from) {
  Rect s = from.Intersect(src.Bounds());
  if (s.IsEmpty()) return;
  // Where the clipped source lands, clipped again to this picture.
  const Rect d = s.Offset(x - from.left, y - from.top).Intersect(Bounds());
  if (d.IsEmpty()) return;
  // The offset is taken from the unclipped rectangle: with from.left = -5 and x = 10, source
  // column 0 lands at column 15.
  const int dx = x - from.left;
  const int dy = y - from.top;
  const size_t bytes = static_cast<size_t>(d.Width()) * sizeof(Pixel32);
  // Moving down within one picture, rows go from the bottom up, or a row would be overwritten
  // before it is read. With dy = 0 the overlap lies within a row, which memmove handles.
  if (&src == this && dy > 0) {
    for (int row = d.bottom - 1; row >= d.top; --row)
      std::memmove(Row(row) + d.left, src.Row(row - dy) + (d.left - dx), bytes);
  } else {
    for (int row = d.top; row < d.bottom; ++row)
      std::memmove(Row(row) + d.left, src.Row(row - dy) + (d.left - dx), bytes);
  }
}

void Bitmap32::Draw(int x, int y, const Bitmap32& src) { Draw(x, y, src, src.Bounds()); }

void Bitmap32::Draw(int x, int y, const Bitmap32& src, const Rect& from) {
  if (src.mode_ == DrawMode::kOpaque) {
    CopyRect(x, y, src, from);
    return;
  }
  if (&src == this) {
    // Blending reads what it writes: work from a copy.
    const Bitmap32 copy = src;
    // The copy keeps the blend mode but has another address, so this call goes on to the row loop.
    Draw(x, y, copy, from);
    return;
  }
  const Rect s = from.Intersect(src.Bounds());
  if (s.IsEmpty()) return;
  const int dx = x - from.left;
  const int dy = y - from.top;
  const Rect d = s.Offset(dx, dy).Intersect(Bounds());
  if (d.IsEmpty()) return;
  for (int row = d.top; row < d.bottom; ++row) {
    internal::CombineRow(Row(row) + d.left, src.Row(row - dy) + (d.left - dx),
                         static_cast<size_t>(d.Width()), DrawMode::kBlend, src.master_alpha_);
  }
}

}  // namespace gd
