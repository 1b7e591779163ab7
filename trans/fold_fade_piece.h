// FoldFadePiece: a FoldPiece window of the new picture with a soft edge. Each step fills
// the fade buffer with the window's part of the new picture and an alpha ramp that
// is opaque on the trailing side and transparent on the leading one.
#pragma once

#include <random>
#include <vector>

#include "draw/bitmap32.h"
#include "trans/fold_piece.h"

namespace gd {

class FoldFadePiece {
 public:
  // Direction 1 and 2 ramp across the columns (opaque at the left, at the right),
  // 3 and 4 across the rows (opaque at the top, at the bottom); any other value
  // gives every pixel a random alpha.
  FoldFadePiece(int width, int height, double x, double y, double w, double h, double dx, double dy,
            int steps, int direction);

  // As FoldPiece::Step; when the window is visible it also refills the fade buffer.
  bool Step(const Bitmap32& new_picture, std::mt19937& random);

  const Rect& ClipRect() const { return fold_.ClipRect(); }
  const Rect& FoldRect() const { return fold_.FoldRect(); }
  const Bitmap32& FadeBuffer() const { return fade_buffer_; }

 private:
  FoldPiece fold_;
  Bitmap32 fade_buffer_;
  int direction_;
  std::vector<uint8_t> ramp_;  // alpha per column or row; the same every step
};

// The ramp of a band `size` pixels across: alpha of position i when `opaque_first`
// is ceil((size - 1 - i) * 255 / (size - 1)), else ceil(i * 255 / (size - 1)). A band
// one pixel across is opaque.
std::vector<uint8_t> FadeRamp(int size, bool opaque_first);

}  // namespace gd
