/*
 * Turns an anchor position and spacings into a rectangle, and blends a picture there. DrawPlaced
 * uses just the corner of that rectangle, since the picture keeps its size.
 */
#include "draw/placement.h"

namespace gd {

Rect GetPlacedRect(int target_w, int target_h, int w, int h, int position, int spacing_x, int spacing_y) {
  int left;
  switch (position) {
    case kTopLeft:
    case kBottomLeft: left = spacing_x; break;
    case kTopRight:
    case kBottomRight: left = target_w - w - spacing_x; break;
    // Centre positions and unknown values land here: a width of 31 on 100 with spacing 5 gives 5 +
    // 69 / 2 = 39.
    default: left = spacing_x + (target_w - w) / 2; break;
  }
  int top;
  switch (position) {
    case kTopLeft:
    case kTopRight:
    case kTopCenter: top = spacing_y; break;
    case kBottomLeft:
    case kBottomRight:
    case kBottomCenter: top = target_h - h - spacing_y; break;
    default: top = spacing_y + (target_h - h) / 2; break;
  }
  return {left, top, left + w, top + h};
}

void DrawPlaced(Bitmap32& target, const Bitmap32& picture, int position, int spacing_x, int spacing_y) {
  const Rect r = GetPlacedRect(target, picture, position, spacing_x, spacing_y);
  if (picture.Mode() == DrawMode::kBlend) {
    target.Draw(r.left, r.top, picture);
    return;
  }
  // The picture is left as it is: it may be drawn from another thread at the same time.
  Bitmap32 blended = picture;
  // Draw takes no mode argument; the mode is set on the picture, hence on the copy.
  blended.SetMode(DrawMode::kBlend);
  target.Draw(r.left, r.top, blended);
}

}  // namespace gd
