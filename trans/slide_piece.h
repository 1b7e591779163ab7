// SlidePiece: a fixed area of a picture drawn at a moving offset, so it slides in
// from outside its area and stops in place when the offset reaches 0.
#pragma once

#include "draw/rect.h"

namespace gd {

// Which of the worker's pictures a piece is cut from.
enum class PieceSource { kNew, kOld };

class SlidePiece {
 public:
  struct Area {
    int left, right, top, bottom;
  };
  SlidePiece(PieceSource picture, Area area, double x, double y, double dx, double dy, int steps);

  // Moves one step and computes the rectangles; false when no step is left after it
  // (or none was left before, in which case nothing changes).
  bool Step();

  PieceSource Picture() const { return picture_; }
  const Rect& DstRect() const { return dst_rect_; }
  const Rect& SrcRect() const { return src_rect_; }
  double X() const { return x_; }
  double Y() const { return y_; }
  int StepsLeft() const { return steps_; }
  const Area& PieceArea() const { return area_; }

 private:
  int steps_;
  double x_, y_, dx_, dy_;
  Area area_;
  PieceSource picture_;
  Rect dst_rect_, src_rect_;
};

}  // namespace gd
