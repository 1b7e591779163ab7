/*
 * Computes for each frame the region through which the new picture is copied. The shape follows
 * from the frame number, so nothing is kept between frames. Members 3 to 6 first push a rounded
 * edge across the picture, then flatten its corners.
 */
#include "trans/ellipses.h"

#include <algorithm>

#include "trans/region_frames.h"
#include "trans/rounding.h"
#include "trans/trans_thread.h"

namespace gd {

// The regions are not cut to the picture: the copy through them is clipped there.
Region EllipseRegion(int member, int i, int width, int height, int steps, bool& last) {
  const int w = width, h = height, s = steps;
  const double W = w, H = h, S = s;
  const int wh = w / 2, hh = h / 2;
  // Rounded up so that s steps span the whole size: 119 pixels in 32 steps give 4 each, 128 in
  // all.
  const int rw = CeilInt(W / S), rh = CeilInt(H / S);
  const int h1 = h + 1, rh1 = CeilInt((H + 1) / S);
  // The closing phase squares off the corners, reaching a plain rectangle.
  auto shrink = [&](double size) { return std::max(0, static_cast<int>(size) - CeilInt((i - 0.9 * S) * (size / S) * 2)); };
  if (member <= 2) {
    last = i > S / 1.5;
    if (member == 1) {
      if (i == 0) return Region();
      return Region::RoundRect({wh - i * rw, hh - i * rh, wh + i * rw, hh + i * rh}, w, h);
    }
    // l counts down, 20 at frame 0 and 10 at frame 10 for 30 steps. Xor leaves the picture's part
    // outside the shrinking shape.
    const int l = RoundEven(S / 1.5 - i);
    return Region::FromRect({0, 0, w, h})
        .Xor(Region::RoundRect({wh - l * rw, hh - l * rh, wh + l * rw, hh + l * rh}, w, h));
  }
  last = i > 1.5 * S;
  if (i == 0) return Region();
  // "Ellipse From Up" measures its phases in H + 1; the others by the width.
  const bool opening = member == 5 ? i * rh1 <= h1 : i * rw <= w;
  switch (member) {
    case 3:
      if (opening) return Region::RoundRect({-i * rw, 0, std::min(w, i * rw), h1}, w, h);
      // The shape now spans the picture and only its corners change: for w = 100 and s = 10,
      // shrink(W) is 60 at frame 11, 20 at 13 and 0 from 14 on.
      return Region::RoundRect({-w, 0, w, h1}, shrink(W), shrink(H));
    case 4:
      if (opening) return Region::RoundRect({w - std::min(w, i * rw), 0, w + i * rw, h1}, w, h);
      return Region::RoundRect({0, 0, 2 * w, h1}, shrink(W), shrink(H));
    case 5:
      if (opening) return Region::RoundRect({0, -i * rh1, w + 1, std::min(h1, i * rh1)}, w, h1);
      return Region::RoundRect({0, -h - 1, w + 1, h1}, shrink(W), shrink(H + 1));
    case 6:
      if (opening) return Region::RoundRect({0, h - std::min(h, i * rh), w + 1, h + i * rh}, w, h);
      return Region::RoundRect({0, 0, w + 1, 2 * h}, shrink(W), shrink(H));
    default: last = true; return Region();
  }
}

void RunEllipses(TransitionThread& t, int member) {
  const int w = t.Width(), h = t.Height(), s = t.Steps();
  RunRegionFrames(t, [&](int i, bool& last) { return EllipseRegion(member, i, w, h, s, last); });
}

}  // namespace gd
