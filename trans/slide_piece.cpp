/*
 * Moves an offset and derives matching source and target rectangles of equal size, so pixels are
 * shifted and not scaled. Each axis is cut to the piece's own area, not to the picture.
 */
#include "trans/slide_piece.h"

#include <utility>

#include "trans/rounding.h"

namespace gd {
namespace {

struct Span {
  int dst0, dst1, src0, src1;
};

// One axis: the part of lo..hi still inside the area after shifting by `offset`,
// and where it comes from.
Span ShiftedSpan(double offset, int lo, int hi) {
  // For 50..100 shifted by 20, the target is 70..100 and the source 50..80; shifted by -20, they
  // are 50..80 and 70..100.
  if (offset >= 0) {
    const int d = RoundEven(offset + lo);
    return {d, hi, lo, hi + lo - d};
  }
  const int d = RoundEven(offset + hi);
  return {lo, d, lo + hi - d, hi};
}

Rect Normalised(int l, int t, int r, int b) {
  if (r < l) std::swap(l, r);
  if (b < t) std::swap(t, b);
  return {l, t, r, b};
}

}  // namespace

SlidePiece::SlidePiece(PieceSource picture, Area area, double x, double y, double dx, double dy, int steps)
    : steps_(steps), x_(x), y_(y), dx_(dx), dy_(dy), area_(area), picture_(picture) {}

bool SlidePiece::Step() {
  if (steps_ <= 0) return false;
  --steps_;
  x_ += dx_;
  y_ += dy_;
  const Span h = ShiftedSpan(x_, area_.left, area_.right);
  const Span v = ShiftedSpan(y_, area_.top, area_.bottom);
  // A span whose ends have crossed means the piece is still wholly outside its area.
  if (h.dst1 >= h.dst0 && v.dst1 >= v.dst0) {
    dst_rect_ = Normalised(h.dst0, v.dst0, h.dst1, v.dst1);
    src_rect_ = Normalised(h.src0, v.src0, h.src1, v.src1);
  } else {
    dst_rect_ = src_rect_ = Rect{};
  }
  return steps_ > 0;
}

}  // namespace gd
