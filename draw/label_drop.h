// Where a label dropped with the mouse belongs: the position code and spacings
// that place its text block exactly where it was dropped, and the anchor point
// of each position. The inverse of GetPlacedRect (draw/placement.h).
#pragma once

#include "draw/rect.h"

namespace gd {

struct LabelDrop {
  int position = 0;
  int spacing_x = 0;
  int spacing_y = 0;
  constexpr bool operator==(const LabelDrop&) const = default;
};

// The screen is cut into thirds around the label's size: with w x h the label,
// tx = (W - w) / 3 and ty = (H - h) / 3, and its centre (cx, cy) = (left + w / 2,
// top + h / 2):
//   cx < tx + w / 2: left (top left above the screen's middle line, else bottom left);
//   cx > 2 tx + w / 2: right (top right or bottom right in the same way);
//   in between: top centre when cy < ty + h / 2, bottom centre when cy > 2 ty + h / 2,
//   else screen centre.
// The spacings are the distances from the anchor edges, or the offset from the
// centred place, so GetPlacedRect gives `dropped` back.
LabelDrop LabelDropFor(const Rect& dropped, int W, int H);

// The point a position anchors to on a W x H screen: a corner, the middle of the
// top or bottom edge, or the screen's centre (unknown positions: the centre).
Point LabelAnchorPoint(int position, int W, int H);

}  // namespace gd
