/*
 * Moves a rectangle in doubles and rounds only the copy handed out, so rounding errors do not add
 * up over the steps.
 */
#include "trans/zoom_piece.h"

#include "trans/rounding.h"

namespace gd {

ZoomPiece::ZoomPiece(double x, double y, double w, double h, double dx, double dy, double dw, double dh,
             const Rect& source, int steps)
    : steps_(steps), x_(x), y_(y), w_(w), h_(h), dx_(dx), dw_(dw), dy_(dy), dh_(dh),
      src_rect_(source) {}

bool ZoomPiece::Step() {
  if (steps_ <= 0) return false;
  --steps_;
  x_ += dx_;
  y_ += dy_;
  // The width changes by the difference of both edges: dx -2 and dw 2 widen it by 4.
  w_ += dw_ - dx_;
  h_ += dh_ - dy_;
  dst_rect_ = {RoundEven(x_), RoundEven(y_), RoundEven(x_ + w_), RoundEven(y_ + h_)};
  return steps_ > 0;
}

}  // namespace gd
