// Scaled drawing: a source rectangle stretched into a target rectangle, nearest or
// bilinear. Sample positions are those of pixel centres: target pixel t of a
// rectangle dw wide samples the source at from.left + (t + 0.5) * sw / dw - 0.5.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "draw/bitmap32.h"
#include "draw/internal/pixel_ops.h"

namespace gd {
namespace {

// The mapping of one axis: for each drawn target index, the two source indices
// and the weight (0..255) of the second.
struct AxisMap {
  int first = 0;  // first target index drawn
  int count = 0;  // number of target indices drawn
  std::vector<int> i0;
  std::vector<int> i1;
  std::vector<uint32_t> w;
};

// to_lo/to_len: the target rectangle on this axis; vis_lo/vis_hi: its visible part;
// from_lo/from_len: the source rectangle; valid_lo/valid_hi: the part of it inside
// the source picture.
AxisMap MapAxis(int to_lo, int to_len, int vis_lo, int vis_hi, int from_lo, int from_len, int valid_lo,
                int valid_hi, bool linear) {
  AxisMap m;
  const double scale = static_cast<double>(from_len) / to_len;
  int first = vis_hi;
  int last = vis_lo - 1;
  for (int d = vis_lo; d < vis_hi; ++d) {
    const double centre = from_lo + (d - static_cast<double>(to_lo) + 0.5) * scale;
    const double nearest = std::floor(centre);
    if (nearest < valid_lo || nearest >= valid_hi) continue;
    first = std::min(first, d);
    last = std::max(last, d);
  }
  if (last < first) return m;
  m.first = first;
  m.count = last - first + 1;
  m.i0.resize(m.count);
  m.i1.resize(m.count);
  m.w.resize(m.count);
  for (int k = 0; k < m.count; ++k) {
    const int d = first + k;
    const double centre = from_lo + (d - static_cast<double>(to_lo) + 0.5) * scale;
    if (!linear) {
      m.i0[k] = m.i1[k] = static_cast<int>(std::floor(centre));
      m.w[k] = 0;
      continue;
    }
    const double pos = centre - 0.5;
    double lo = std::floor(pos);
    uint32_t w = static_cast<uint32_t>((pos - lo) * 256.0);
    if (lo < valid_lo) {
      lo = valid_lo;
      w = 0;
    } else if (lo >= valid_hi - 1) {
      lo = valid_hi - 1;
      w = 0;
    }
    m.i0[k] = static_cast<int>(lo);
    m.i1[k] = std::min(m.i0[k] + 1, valid_hi - 1);
    m.w[k] = std::min<uint32_t>(w, 255);
  }
  return m;
}

// Whether the map takes consecutive source indices: a straight copy.
bool IsContiguous(const AxisMap& m) {
  for (int i = 1; i < m.count; ++i)
    if (m.i0[i] != m.i0[0] + i) return false;
  return true;
}

// out[i] = row[columns[i]], four at a time: the loads do not wait on each other.
void GatherRow(Pixel32* out, const Pixel32* row, const int* columns, size_t n) {
  size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    const Pixel32 a = row[columns[i]], b = row[columns[i + 1]], c = row[columns[i + 2]], d = row[columns[i + 3]];
    out[i] = a;
    out[i + 1] = b;
    out[i + 2] = c;
    out[i + 3] = d;
  }
  for (; i < n; ++i) out[i] = row[columns[i]];
}

// Nearest neighbour, the path 4K frames take: each target row gathers its pixels
// through the column map, or copies them where the columns run unscaled. A row
// that takes the same source row as the one above repeats it: opaque drawing
// copies the finished target row, blending reuses the gathered pixels.
void DrawNearest(Bitmap32& dst, const AxisMap& xs, const AxisMap& ys, const Bitmap32& src, DrawMode mode,
                 uint8_t master) {
  const size_t n = static_cast<size_t>(xs.count);
  const bool straight = IsContiguous(xs);
  const int* columns = xs.i0.data();
  std::vector<Pixel32> line(mode == DrawMode::kOpaque ? 0 : n);
  const Pixel32* previous = nullptr;  // the target row (opaque) or gathered line (blend) of the row above
  int previousSource = -1;
  for (int k = 0; k < ys.count; ++k) {
    Pixel32* out = dst.Row(ys.first + k) + xs.first;
    const int sy = ys.i0[k];
    Pixel32* buf = mode == DrawMode::kOpaque ? out : line.data();
    if (sy == previousSource) {
      if (mode == DrawMode::kOpaque) std::memcpy(out, previous, n * sizeof(Pixel32));
    } else {
      const Pixel32* row = src.Row(sy);
      if (straight) {
        std::memcpy(buf, row + columns[0], n * sizeof(Pixel32));
      } else {
        GatherRow(buf, row, columns, n);
      }
      previousSource = sy;
    }
    if (mode == DrawMode::kOpaque) {
      previous = out;
    } else {
      internal::CombineRow(out, line.data(), n, mode, master);
    }
  }
}

void ScaleInto(Bitmap32& dst, const Rect& to, const Bitmap32& src, const Rect& from, ScaleFilter filter,
               DrawMode mode, uint8_t master) {
  if (to.IsEmpty() || from.IsEmpty() || src.Empty()) return;
  if (mode == DrawMode::kBlend && master == 0) return;
  const Rect vis = to.Intersect(dst.Bounds());
  const Rect valid = from.Intersect(src.Bounds());
  if (vis.IsEmpty() || valid.IsEmpty()) return;
  if (&src == &dst) {
    const Bitmap32 copy = src;
    ScaleInto(dst, to, copy, from, filter, mode, master);
    return;
  }
  const bool linear = filter == ScaleFilter::kLinear;
  const AxisMap xs = MapAxis(to.left, to.Width(), vis.left, vis.right, from.left, from.Width(), valid.left,
                             valid.right, linear);
  const AxisMap ys = MapAxis(to.top, to.Height(), vis.top, vis.bottom, from.top, from.Height(), valid.top,
                             valid.bottom, linear);
  if (xs.count == 0 || ys.count == 0) return;

  if (!linear) {
    DrawNearest(dst, xs, ys, src, mode, master);
    return;
  }
  std::vector<Pixel32> line(static_cast<size_t>(xs.count));
  for (int k = 0; k < ys.count; ++k) {
    Pixel32* out = dst.Row(ys.first + k) + xs.first;
    // Opaque drawing writes straight into the target row.
    Pixel32* buf = mode == DrawMode::kOpaque ? out : line.data();
    const Pixel32* r0 = src.Row(ys.i0[k]);
    const uint32_t wy = ys.w[k];
    const Pixel32* r1 = src.Row(ys.i1[k]);
    const int* x0 = xs.i0.data();
    const int* x1 = xs.i1.data();
    const uint32_t* wx = xs.w.data();
    if (wy == 0) {
      for (int i = 0; i < xs.count; ++i) buf[i] = internal::LerpPixel(r0[x0[i]], r0[x1[i]], wx[i]);
    } else {
      for (int i = 0; i < xs.count; ++i) {
        const uint32_t top = internal::LerpPixel(r0[x0[i]], r0[x1[i]], wx[i]);
        const uint32_t bottom = internal::LerpPixel(r1[x0[i]], r1[x1[i]], wx[i]);
        buf[i] = internal::LerpPixel(top, bottom, wy);
      }
    }
    if (buf != out) internal::CombineRow(out, buf, static_cast<size_t>(xs.count), mode, master);
  }
}

}  // namespace

void Bitmap32::DrawScaled(const Rect& to, const Bitmap32& src, const Rect& from) {
  if (to.Width() == from.Width() && to.Height() == from.Height()) {
    Draw(to.left, to.top, src, from);
    return;
  }
  ScaleInto(*this, to, src, from, src.Filter(), src.Mode(), src.MasterAlpha());
}

void Bitmap32::StretchCopy(const Rect& to, const Bitmap32& src, const Rect& from) {
  if (to.Width() == from.Width() && to.Height() == from.Height()) {
    CopyRect(to.left, to.top, src, from);
    return;
  }
  if (to.IsEmpty() || from.IsEmpty()) return;
  const Rect clip = to.Intersect(Bounds());
  if (clip.IsEmpty()) return;
  if (&src == this) {
    const Bitmap32 copy = src;
    StretchCopy(to, copy, from);
    return;
  }
  // Unlike DrawScaled this samples at each target pixel's left/top edge, not its
  // centre: the transitions' frames were made that way and must not shift by a
  // pixel. The source column of each target column is worked out once for all
  // rows (64-bit products: sizes up to the int range must not overflow); -1 where
  // it falls outside the source.
  std::vector<int> columns(static_cast<size_t>(clip.Width()));
  for (int x = clip.left; x < clip.right; ++x) {
    const int sx = from.left + static_cast<int>(int64_t{x - to.left} * from.Width() / to.Width());
    columns[static_cast<size_t>(x - clip.left)] = sx >= 0 && sx < src.Width() ? sx : -1;
  }
  for (int y = clip.top; y < clip.bottom; ++y) {
    const int sy = from.top + static_cast<int>(int64_t{y - to.top} * from.Height() / to.Height());
    if (sy < 0 || sy >= src.Height()) continue;
    Pixel32* out = Row(y) + clip.left;
    const Pixel32* in = src.Row(sy);
    for (size_t k = 0; k < columns.size(); ++k) {
      if (columns[k] >= 0) out[k] = in[columns[k]];
    }
  }
}

}  // namespace gd
