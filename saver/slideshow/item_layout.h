// Where a picture goes on the screen: the aspect-preserving fit and the rectangle
// for each size-and-position code.
#pragma once

#include <functional>

#include "draw/rect.h"

namespace gd {

// random(n) gives a uniform integer 0..n-1, and 0 for n = 0.
using RandomInt = std::function<int(int)>;

// The largest rectangle of the picture's aspect ratio inside W x H, centred. Any
// zero size gives the whole area.
Rect Fit(int W, int H, int w, int h);

// The rectangle a w x h picture is drawn into on a W x H picture for a
// size-and-position code: 0 resize to fit, 1 stretch, 2 own size centred, 3 own
// size at a random place, 4 resize only if too big (centred), 5 the same at a
// random place.
Rect PictureRectFor(int code, int W, int H, int w, int h, const RandomInt& random);

}  // namespace gd
