/*
 * Builds, combines and queries banded regions, and fills or copies pixels through them. The shapes
 * and Combine feed their rows from top to bottom to a RegionBuilder, whose AddBand joins whatever
 * touches and whose Finish sets the bounds, so the unique form is kept in one place. Offset edits
 * a finished region directly, which is sound because every edge moves by the same amount. Drawing
 * clips each span to the pictures before it touches a row.
 */
#include "draw/region.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "draw/internal/region_scan.h"

namespace gd {

// ---- Builder ---------------------------------------------------------------

void RegionBuilder::AddBand(int top, int bottom, std::span<const Region::Span> spans) {
  if (bottom <= top) return;
  pending_.clear();
  for (const Region::Span& s : spans) {
    if (s.right <= s.left) continue;
    // Joins touching spans: {0, 5} and {5, 8} become {0, 8}. Without this, equal pixel sets could
    // have different span lists.
    if (!pending_.empty() && pending_.back().right >= s.left) {
      pending_.back().right = std::max(pending_.back().right, s.right);
    } else {
      pending_.push_back(s);
    }
  }
  if (pending_.empty()) return;
  if (!r_.bands_.empty()) {
    Region::Band& last = r_.bands_.back();
    // Rows that continue the last band with the same spans only lengthen it: rows 0..1 and 1..2
    // with {2, 6} become one band 0..2. Comparing the counts first keeps std::equal within the
    // last band's spans.
    if (last.bottom == top && last.count == pending_.size() &&
        std::equal(pending_.begin(), pending_.end(), r_.spans_.begin() + last.first)) {
      last.bottom = bottom;
      return;
    }
  }
  // `first` is taken before the spans are appended, so it points at the first of them. Spans are
  // stored in band order, which operator== relies on, as it compares these indices too.
  r_.bands_.push_back(Region::Band{top, bottom, static_cast<uint32_t>(r_.spans_.size()), static_cast<uint32_t>(pending_.size())});
  r_.spans_.insert(r_.spans_.end(), pending_.begin(), pending_.end());
}

Region RegionBuilder::Finish() {
  Region out = std::move(r_);
  // A moved-from vector has no specified contents; the reset lets the builder start a new region.
  r_ = Region();
  // An empty region keeps its zero bounds; the code below would read a band that is not there.
  if (out.bands_.empty()) return out;
  int left = INT_MAX;
  int right = INT_MIN;
  for (const Region::Band& b : out.bands_) {
    // Spans are sorted, so the first holds a band's smallest left and the last its greatest right.
    left = std::min(left, out.spans_[b.first].left);
    right = std::max(right, out.spans_[b.first + b.count - 1].right);
  }
  out.bounds_ = {left, out.bands_.front().top, right, out.bands_.back().bottom};
  return out;
}

// ---- Shapes ----------------------------------------------------------------

Region Region::FromRect(const Rect& r) {
  const Rect n{std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
               std::max(r.top, r.bottom)};
  RegionBuilder b;
  const Span s{n.left, n.right};
  b.AddBand(n.top, n.bottom, std::span(&s, 1));
  return b.Finish();
}

Region Region::FromRects(std::span<const Rect> rects) {
  Region out;
  // The rectangles may overlap and come in any order, which AddBand does not accept; Union sorts
  // that out.
  for (const Rect& r : rects) out = out.Union(FromRect(r));
  return out;
}

Region Region::Polygon(std::span<const Point> points, FillRule rule) {
  RegionBuilder b;
  internal::ScanPolygon(points, rule, [&](int y, std::span<const Span> spans) { b.AddRow(y, spans); });
  return b.Finish();
}

Region Region::Ellipse(const Rect& box) {
  return RoundRect(box, box.right - box.left, box.bottom - box.top);
}

Region Region::RoundRect(const Rect& box, int corner_width, int corner_height) {
  RegionBuilder b;
  internal::ScanRoundRect(box, corner_width, corner_height, [&](int top, int bottom, int left, int right) {
    const Span s{left, right};
    b.AddBand(top, bottom, std::span(&s, 1));
  });
  return b.Finish();
}

// ---- Queries ---------------------------------------------------------------

bool Region::Contains(int x, int y) const {
  if (!bounds_.Contains(x, y)) return false;
  // Finds the first band that ends below y. It may also start below y, when y lies in a gap
  // between bands; the next line rejects that.
  auto it = std::upper_bound(bands_.begin(), bands_.end(), y, [](int v, const Band& b) { return v < b.bottom; });
  if (it == bands_.end() || it->top > y) return false;
  for (const Span& s : SpansOf(*it)) {
    if (x < s.left) return false;
    if (x < s.right) return true;
  }
  return false;
}

Region Region::Offset(int dx, int dy) const {
  Region out = *this;
  // Returns before the bounds are shifted, so an empty region's box stays (0, 0, 0, 0).
  if (out.IsEmpty()) return out;
  for (Band& b : out.bands_) {
    b.top += dy;
    b.bottom += dy;
  }
  for (Span& s : out.spans_) {
    s.left += dx;
    s.right += dx;
  }
  out.bounds_ = bounds_.Offset(dx, dy);
  return out;
}

// ---- Combining ---------------------------------------------------------------

namespace {

// Combines two sorted span lists of one band by a Boolean operation, sweeping over
// their edges: each list's edges alternate between entering and leaving.
template <class Keep>
void MergeSpans(std::span<const Region::Span> a, std::span<const Region::Span> b, Keep keep,
                std::vector<Region::Span>& out) {
  out.clear();
  size_t ia = 0;  // index of the next edge of a: span ia/2, left when even
  size_t ib = 0;
  const size_t na = a.size() * 2;
  const size_t nb = b.size() * 2;
  auto edge = [](std::span<const Region::Span> s, size_t i) { return i % 2 == 0 ? s[i / 2].left : s[i / 2].right; };
  bool on = false;
  int start = 0;
  // Subtracting {4, 6} from {0, 10}: on at 0, off at 4, on at 6, off at 10, which gives {0, 4} and
  // {6, 10}.
  while (ia < na || ib < nb) {
    int x = INT_MAX;
    if (ia < na) x = std::min(x, edge(a, ia));
    if (ib < nb) x = std::min(x, edge(b, ib));
    while (ia < na && edge(a, ia) == x) ++ia;
    while (ib < nb && edge(b, ib) == x) ++ib;
    // An odd index means inside that list. All edges at x are consumed before this test, so in a
    // union {0, 5} and {5, 9} stay on at 5 and give {0, 9}.
    const bool now = keep(ia % 2 == 1, ib % 2 == 1);
    if (now && !on) {
      start = x;
    } else if (!now && on) {
      out.push_back({start, x});
    }
    on = now;
  }
}

}  // namespace

Region Region::Combine(const Region& o, Op op) const {
  // Must be false when both inputs are false: that closes the last span at the end of the sweep.
  auto keep = [op](bool in_a, bool in_b) {
    switch (op) {
      case Op::kUnion: return in_a || in_b;
      case Op::kIntersect: return in_a && in_b;
      case Op::kXor: return in_a != in_b;
      case Op::kSubtract: return in_a && !in_b;
    }
    return false;
  };
  if (op == Op::kIntersect && (IsEmpty() || o.IsEmpty())) return Region();
  // Past these shortcuts both regions have a band, which A[0] and B[0] below need.
  if (o.IsEmpty()) return *this;
  if (IsEmpty()) return op == Op::kSubtract ? Region() : o;

  RegionBuilder out;
  std::vector<Span> merged;
  const std::span<const Band> A = bands_;
  const std::span<const Band> B = o.bands_;
  size_t ia = 0;
  size_t ib = 0;
  int y = std::min(A[0].top, B[0].top);
  // Cuts the rows into strips within which neither region changes: bands 0..10 and 4..6 give 0..4,
  // 4..6 and 6..10.
  for (;;) {
    while (ia < A.size() && A[ia].bottom <= y) ++ia;
    while (ib < B.size() && B[ib].bottom <= y) ++ib;
    if (ia == A.size() && ib == B.size()) break;
    const bool in_a = ia < A.size() && A[ia].top <= y;
    const bool in_b = ib < B.size() && B[ib].top <= y;
    int end = INT_MAX;
    // The strip ends at the nearest change, the bottom of a band it is in or the top of one ahead.
    // Both lie beyond y, so each turn advances.
    if (ia < A.size()) end = std::min(end, in_a ? A[ia].bottom : A[ia].top);
    if (ib < B.size()) end = std::min(end, in_b ? B[ib].bottom : B[ib].top);
    if (in_a || in_b) {
      MergeSpans(in_a ? SpansOf(A[ia]) : std::span<const Span>(), in_b ? o.SpansOf(B[ib]) : std::span<const Span>(),
                 keep, merged);
      // `merged` may be empty; AddBand then adds nothing, and it rejoins strips whose spans came
      // out equal.
      out.AddBand(y, end, merged);
    }
    y = end;
  }
  return out.Finish();
}

Region Region::Union(const Region& o) const { return Combine(o, Op::kUnion); }
Region Region::Intersect(const Region& o) const { return Combine(o, Op::kIntersect); }
Region Region::Xor(const Region& o) const { return Combine(o, Op::kXor); }
Region Region::Subtract(const Region& o) const { return Combine(o, Op::kSubtract); }

// ---- Drawing -----------------------------------------------------------------

namespace {

// Calls f(y, left, right) for each row piece of the region inside `clip`.
template <class F>
void ForEachClippedSpan(const Region& region, const Rect& clip, F&& f) {
  if (clip.IsEmpty()) return;
  for (const Region::Band& b : region.Bands()) {
    const int top = std::max(b.top, clip.top);
    const int bottom = std::min(b.bottom, clip.bottom);
    if (top >= bottom) continue;
    for (const Region::Span& s : region.SpansOf(b)) {
      const int l = std::max(s.left, clip.left);
      const int r = std::min(s.right, clip.right);
      if (l >= r) continue;
      for (int y = top; y < bottom; ++y) f(y, l, r);
    }
  }
}

}  // namespace

void FillRegion(Bitmap32& dst, const Region& region, Pixel32 p) {
  ForEachClippedSpan(region, dst.Bounds(),
                     [&](int y, int l, int r) { std::fill(dst.Row(y) + l, dst.Row(y) + r, p); });
}

void CopyThroughRegion(Bitmap32& dst, const Bitmap32& src, const Region& region) {
  // Copying a picture onto itself changes nothing, and memcpy does not allow overlapping ranges.
  if (&dst == &src) return;
  ForEachClippedSpan(region, dst.Bounds().Intersect(src.Bounds()), [&](int y, int l, int r) {
    std::memcpy(dst.Row(y) + l, src.Row(y) + l, static_cast<size_t>(r - l) * sizeof(Pixel32));
  });
}

}  // namespace gd
