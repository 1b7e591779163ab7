/*
 * Computes the gradient row's geometry from the DPI alone, for drawing and hit testing alike, and
 * moves the choice by key. Every position derives from the four lengths AtDpi scales.
 */
#include "builder/ui/pages/gradient_row.h"

#include <algorithm>

namespace gd {
namespace {

// Rounds to the nearest pixel: 46 at 120 DPI is 5520 / 96 = 57.5, giving 58. The product is 64-bit
// so it cannot overflow.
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
  // Steps down one DPI at a time and stops at 48, even if the row is still too wide.
  GradientRowLayout row = AtDpi(dpi);
  while (row.Width() > maxWidth && dpi > kSmallest) row = AtDpi(--dpi);
  return row;
}

Rect GradientRowLayout::Picture(int n) const {
  // At 96 DPI picture 2 starts at 5 + 1 * (46 + 14) = 65.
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
    // Right and bottom edges are exclusive; gaps and margins give 0.
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return n;
  }
  return 0;
}

int GradientAfterKey(int chosen, GradientKey key) {
  if (chosen < 1 || chosen > kGradientPictureCount) return key == GradientKey::kLast ? kGradientPictureCount : 1;
  switch (key) {
    case GradientKey::kPrevious: return std::max(1, chosen - 1);
    case GradientKey::kNext: return std::min(kGradientPictureCount, chosen + 1);
    case GradientKey::kFirst: return 1;
    case GradientKey::kLast: return kGradientPictureCount;
  }
  return chosen;
}

}  // namespace gd
