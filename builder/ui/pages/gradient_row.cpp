#include "builder/ui/pages/gradient_row.h"

namespace gd {
namespace {

int Scale(int length96, unsigned dpi) {
  return static_cast<int>((static_cast<long long>(length96) * dpi + 48) / 96);
}

}  // namespace

GradientRowLayout GradientRowLayout::AtDpi(unsigned dpi) {
  GradientRowLayout row;
  row.pictureSize = Scale(46, dpi);
  row.gap = Scale(14, dpi);
  row.penWidth = Scale(4, dpi);
  row.margin = row.penWidth + 1;
  return row;
}

GradientRowLayout GradientRowLayout::Fitting(unsigned dpi, int maxWidth) {
  constexpr unsigned kSmallest = 48;
  GradientRowLayout row = AtDpi(dpi);
  while (row.Width() > maxWidth && dpi > kSmallest) row = AtDpi(--dpi);
  return row;
}

Rect GradientRowLayout::Picture(int n) const {
  const int left = margin + (n - 1) * (pictureSize + gap);
  return Rect{left, margin, left + pictureSize, margin + pictureSize};
}

Rect GradientRowLayout::Outline(int n) const {
  const Rect picture = Picture(n);
  return Rect{picture.left - margin, picture.top - margin, picture.right + margin, picture.bottom + margin};
}

int GradientRowLayout::Width() const { return Outline(kGradientPictureCount).right; }
int GradientRowLayout::Height() const { return pictureSize + 2 * margin; }

int GradientRowLayout::PictureAt(int x, int y) const {
  for (int n = 1; n <= kGradientPictureCount; ++n) {
    const Rect r = Picture(n);
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return n;
  }
  return 0;
}

}  // namespace gd
