// FoldPiece: a moving window through which a picture is copied in place. The window
// is painted at its current corner and only then moves, so the first frame shows
// the start position.
#pragma once

#include "draw/rect.h"

namespace gd {

class FoldPiece {
 public:
  // (x, y) is the window's corner; a negative w or h extends it left or up.
  FoldPiece(int width, int height, double x, double y, double w, double h, double dx, double dy,
        int steps);

  // Computes the window of this step, then moves; false when no step is left after
  // it (or none was left before, in which case nothing changes).
  bool Step();

  bool Finished() const { return steps_ <= 0; }
  // Whether the last step's window touched the picture.
  bool Visible() const { return visible_; }
  const Rect& ClipRect() const { return clip_rect_; }
  const Rect& FoldRect() const { return rect_; }
  double X() const { return x_; }
  double Y() const { return y_; }

 private:
  int width_, height_, steps_;
  double x_, y_, w_, h_, dx_, dy_;
  bool visible_ = false;
  Rect clip_rect_, rect_;
};

}  // namespace gd
