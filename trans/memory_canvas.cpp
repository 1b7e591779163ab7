#include "trans/memory_canvas.h"

#include <cstdint>
#include <vector>

namespace gd {

void StretchCopyNearest(Bitmap32& dst, const Rect& to, const Bitmap32& src, const Rect& from) {
  if (to.IsEmpty() || from.IsEmpty()) return;
  const Rect clip = to.Intersect(dst.Bounds());
  if (clip.IsEmpty()) return;
  // The source column of each target column, worked out once for all rows (64-bit
  // products: sizes up to the int range must not overflow); -1 where it is outside.
  std::vector<int> columns(clip.Width());
  for (int x = clip.left; x < clip.right; ++x) {
    const int sx = from.left + static_cast<int>(int64_t{x - to.left} * from.Width() / to.Width());
    columns[x - clip.left] = sx >= 0 && sx < src.Width() ? sx : -1;
  }
  for (int y = clip.top; y < clip.bottom; ++y) {
    const int sy = from.top + static_cast<int>(int64_t{y - to.top} * from.Height() / to.Height());
    if (sy < 0 || sy >= src.Height()) continue;
    Pixel32* out = dst.Row(y) + clip.left;
    const Pixel32* in = src.Row(sy);
    for (size_t k = 0; k < columns.size(); ++k) {
      if (columns[k] >= 0) out[k] = in[columns[k]];
    }
  }
}

void MemoryCanvas::Draw(const Rect& to, const Bitmap32& src, const Rect& from) {
  if (to.Width() == from.Width() && to.Height() == from.Height()) {
    pixels_.CopyRect(to.left, to.top, src, from);
  } else {
    StretchCopyNearest(pixels_, to, src, from);
  }
}

void MemoryCanvas::Capture(const Rect& area, Bitmap32& out) const {
  out.SetSize(area.Width(), area.Height());
  out.CopyRect(0, 0, pixels_, area);
}

}  // namespace gd
