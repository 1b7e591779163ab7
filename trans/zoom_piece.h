// ZoomPiece: a growing destination rectangle into which a fixed source rectangle of the
// new picture is stretched. The four edges move independently.
#pragma once

#include "draw/rect.h"

namespace gd {

class ZoomPiece {
 public:
  // (x, y, w, h): the destination at the start; dx, dy move the left and top edge,
  // dw, dh the right and bottom edge, per step.
  ZoomPiece(double x, double y, double w, double h, double dx, double dy, double dw, double dh,
        const Rect& source, int steps);

  bool Step();

  const Rect& DstRect() const { return dst_rect_; }
  const Rect& SrcRect() const { return src_rect_; }

 private:
  int steps_;
  double x_, y_, w_, h_, dx_, dw_, dy_, dh_;
  Rect src_rect_, dst_rect_;
};

}  // namespace gd
