/*
 * Holds a band of the new picture with its own alpha for a moving window. The ramp is built once;
 * each step moves the window, copies the pixels under it and then sets their alpha.
 */
#include "trans/fold_fade_piece.h"

#include <algorithm>
#include <cmath>

namespace gd {

std::vector<uint8_t> FadeRamp(int size, bool opaque_first) {
  std::vector<uint8_t> ramp(static_cast<size_t>(std::max(size, 0)), 255);
  if (size < 2) return ramp;  // the formula would divide by 0
  const int last = size - 1;
  for (int i = 0; i < size; ++i) {
    const int weight = opaque_first ? last - i : i;
    // For size 5 with the opaque end first this gives 255, 192, 128, 64, 0.
    ramp[i] = static_cast<uint8_t>((weight * 255 + last - 1) / last);  // ceiling division
  }
  return ramp;
}

FoldFadePiece::FoldFadePiece(int width, int height, double x, double y, double w, double h, double dx,
                     double dy, int steps, int direction)
    : fold_(width, height, x, y, w, h, dx, dy, steps), direction_(direction) {
  // Sizes may be negative for windows that reach left or up, so the buffer takes the absolute
  // value.
  const int bw = static_cast<int>(std::abs(w));
  const int bh = static_cast<int>(std::abs(h));
  fade_buffer_.SetSize(bw, bh);
  if (direction == 1 || direction == 2) ramp_ = FadeRamp(bw, direction == 1);
  if (direction == 3 || direction == 4) ramp_ = FadeRamp(bh, direction == 3);
}

bool FoldFadePiece::Step(const Bitmap32& new_picture, std::mt19937& random) {
  if (fold_.Finished()) return false;
  const bool more = fold_.Step();
  // A window out of sight leaves the buffer's previous contents in place.
  if (!fold_.Visible() || fade_buffer_.Empty()) return more;
  const Rect& clip = fold_.ClipRect();
  fade_buffer_.CopyRect(0, 0, new_picture, clip);
  std::uniform_int_distribution<int> any_alpha(0, 255);
  for (int y = 0; y < fade_buffer_.Height(); ++y) {
    Pixel32* row = fade_buffer_.Row(y);
    for (int x = 0; x < fade_buffer_.Width(); ++x) {
      uint32_t alpha;
      if (direction_ == 1 || direction_ == 2) {
        // The ramp was sized from the same bw as the buffer, so x stays within it, as y does with
        // bh.
        alpha = ramp_[x];
      } else if (direction_ == 3 || direction_ == 4) {
        alpha = ramp_[y];
      } else {
        alpha = static_cast<uint32_t>(any_alpha(random));
      }
      // The copied alpha is cleared first, or its bits would mix with the new ones.
      row[x] = (row[x] & 0x00FFFFFFu) | (alpha << 24);
    }
  }
  return more;
}

}  // namespace gd
