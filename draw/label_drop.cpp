/*
 * Turns a dropped rectangle into a position code with spacings by comparing its centre with thirds
 * of the free space, and maps each position code to its anchor point on the screen.
 */
#include "draw/label_drop.h"

#include "draw/placement.h"

namespace gd {

LabelDrop LabelDropFor(const Rect& dropped, int W, int H) {
  const int w = dropped.Width();
  const int h = dropped.Height();
  const int cx = dropped.left + w / 2;
  const int cy = dropped.top + h / 2;
  // Both sides of the later tests contain w / 2, so they really compare the left edge: with W =
  // 800 and w = 200, tx is 200, and a left below 200 is left, above 400 right.
  const int tx = (W - w) / 3;
  const int ty = (H - h) / 3;
  const int fromRight = W - dropped.right;
  const int fromBottom = H - dropped.bottom;
  const int offsetX = dropped.left - (W - w) / 2;
  const int offsetY = dropped.top - (H - h) / 2;
  const bool upper = cy < H / 2;
  if (cx < tx + w / 2) return upper ? LabelDrop{kTopLeft, dropped.left, dropped.top}
                                    : LabelDrop{kBottomLeft, dropped.left, fromBottom};
  if (cx > 2 * tx + w / 2) return upper ? LabelDrop{kTopRight, fromRight, dropped.top}
                                        : LabelDrop{kBottomRight, fromRight, fromBottom};
  if (cy < ty + h / 2) return {kTopCenter, offsetX, dropped.top};
  if (cy > 2 * ty + h / 2) return {kBottomCenter, offsetX, fromBottom};
  return {kScreenCenter, offsetX, offsetY};
}

Point LabelAnchorPoint(int position, int W, int H) {
  switch (position) {
    case kTopLeft: return {0, 0};
    case kTopRight: return {W, 0};
    case kTopCenter: return {W / 2, 0};
    case kBottomLeft: return {0, H};
    case kBottomRight: return {W, H};
    case kBottomCenter: return {W / 2, H};
    // Takes in kScreenCenter as well as unknown codes.
    default: return {W / 2, H / 2};
  }
}

}  // namespace gd
