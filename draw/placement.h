// Placing a picture at one of seven anchor positions of a larger one: the logo,
// and the item labels.
#pragma once

#include "draw/bitmap32.h"
#include "draw/rect.h"

namespace gd {

// Anchor positions, as stored in the settings.
enum Position : int {
  kTopLeft = 0,
  kTopRight = 1,
  kTopCenter = 2,
  kBottomLeft = 3,
  kBottomRight = 4,
  kBottomCenter = 5,
  kScreenCenter = 6,
};

// Where a picture of w x h goes on a target of target_w x target_h. The spacings
// move it away from its anchor edges, or from the centred place towards the right
// and the bottom; negative spacings move it beyond the edge, possibly off the
// target. Positions outside 0..6 centre like 6.
//   left = sx for 0 and 3; W - w - sx for 1 and 4; sx + (W - w) / 2 otherwise;
//   top = sy for 0..2; H - h - sy for 3..5; sy + (H - h) / 2 otherwise.
Rect GetPlacedRect(int target_w, int target_h, int w, int h, int position, int spacing_x, int spacing_y);
inline Rect GetPlacedRect(const Bitmap32& target, const Bitmap32& picture, int position, int spacing_x,
                          int spacing_y) {
  return GetPlacedRect(target.Width(), target.Height(), picture.Width(), picture.Height(), position, spacing_x,
                       spacing_y);
}

// Sets the picture to blend mode and draws it unscaled into its placed rectangle,
// blending by its alpha (and its master alpha); only the visible part is drawn.
void DrawPlaced(Bitmap32& target, const Bitmap32& picture, int position, int spacing_x, int spacing_y);

}  // namespace gd
