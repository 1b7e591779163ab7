// Where the Background page's eight gradient pictures and the outline around the
// chosen one lie. At 96 DPI the pictures are 46x46 pixels, 14 apart, and the
// outline is a 56x56 square of a 4-pixel pen whose corner lies one pen width and
// one pixel above and left of its picture; at other DPIs every length is scaled
// to whole pixels, so the pictures are drawn at their own size rather than
// stretched.
#pragma once

#include "builder/project/codes.h"
#include "draw/rect.h"

namespace gd {

struct GradientRowLayout {
  int pictureSize = 0;
  int gap = 0;       // between two pictures
  int penWidth = 0;  // of the outline
  int margin = 0;    // from the row's corner to the first picture: room for the outline

  static GradientRowLayout AtDpi(unsigned dpi);
  // The layout at `dpi`, or, where its row would be wider than `maxWidth` (a
  // window kept inside a small screen), the largest one at a lower DPI that fits;
  // never smaller than at half of 96 DPI.
  static GradientRowLayout Fitting(unsigned dpi, int maxWidth);

  // Picture n (1..8) relative to the row's corner.
  Rect Picture(int n) const;
  // The outline around picture n; the pen is drawn inside it.
  Rect Outline(int n) const;
  // The row's whole size, outline included.
  int Width() const;
  int Height() const;
  // The picture (1..8) under a point relative to the row's corner; 0 for none.
  int PictureAt(int x, int y) const;
};

// The keys that move the choice along the row while it has the focus.
enum class GradientKey { kPrevious, kNext, kFirst, kLast };

// The picture (1..8) a key moves the choice to from `chosen` (0 for none: the
// row starts at its first picture). The ends hold: no key wraps round.
int GradientAfterKey(int chosen, GradientKey key);

}  // namespace gd
