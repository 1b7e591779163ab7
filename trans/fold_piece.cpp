/*
 * Turns a fractional window position into whole-pixel rectangles, one step at a time. Step rounds
 * and clips the current window before moving the corner, so the accessors describe the window just
 * computed while X and Y already hold the next corner.
 */
#include "trans/fold_piece.h"

#include <algorithm>

#include "trans/rounding.h"

namespace gd {
namespace {

bool Within(double v, int limit) { return v >= 0 && v <= limit; }

}  // namespace

FoldPiece::FoldPiece(int width, int height, double x, double y, double w, double h, double dx, double dy,
             int steps)
    : width_(width), height_(height), steps_(steps), x_(x), y_(y), w_(w), h_(h), dx_(dx), dy_(dy) {}

bool FoldPiece::Step() {
  if (steps_ <= 0) return false;
  --steps_;
  // Each edge is clamped into the picture, so a window beyond an edge becomes empty.
  clip_rect_ = {std::clamp(RoundEven(std::min(x_, x_ + w_)), 0, width_),
                std::clamp(RoundEven(std::min(y_, y_ + h_)), 0, height_),
                std::clamp(RoundEven(std::max(x_, x_ + w_)), 0, width_),
                std::clamp(RoundEven(std::max(y_, y_ + h_)), 0, height_)};
  // Tests the unrounded edges, borders included, so a window that only touches a border still
  // counts.
  visible_ = (Within(x_, width_) || Within(x_ + w_, width_)) &&
             (Within(y_, height_) || Within(y_ + h_, height_));
  if (visible_) {
    rect_ = clip_rect_;
  } else {
    clip_rect_ = rect_ = Rect{};
  }
  x_ += dx_;
  y_ += dy_;
  return steps_ > 0;
}

}  // namespace gd
