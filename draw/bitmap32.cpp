#include "draw/bitmap32.h"

#include <algorithm>
#include <cstring>

namespace gd {

void Bitmap32::SetSize(int width, int height, Pixel32 fill) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  if (width_ == 0 || height_ == 0) width_ = height_ = 0;
  pixels_.assign(static_cast<size_t>(width_) * height_, fill);
}

void Bitmap32::FillRect(const Rect& r, Pixel32 p) {
  const Rect c = r.Intersect(Bounds());
  if (c.IsEmpty()) return;
  for (int y = c.top; y < c.bottom; ++y) std::fill(Row(y) + c.left, Row(y) + c.right, p);
}

void Bitmap32::CopyRect(int x, int y, const Bitmap32& src, const Rect& from) {
  Rect s = from.Intersect(src.Bounds());
  if (s.IsEmpty()) return;
  // Where the clipped source lands, clipped again to this picture.
  const Rect d = s.Offset(x - from.left, y - from.top).Intersect(Bounds());
  if (d.IsEmpty()) return;
  const int dx = x - from.left;
  const int dy = y - from.top;
  const size_t bytes = static_cast<size_t>(d.Width()) * sizeof(Pixel32);
  if (&src == this && dy > 0) {
    for (int row = d.bottom - 1; row >= d.top; --row)
      std::memmove(Row(row) + d.left, src.Row(row - dy) + (d.left - dx), bytes);
  } else {
    for (int row = d.top; row < d.bottom; ++row)
      std::memmove(Row(row) + d.left, src.Row(row - dy) + (d.left - dx), bytes);
  }
}

}  // namespace gd
