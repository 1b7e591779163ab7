// Drawing an item's picture onto a screen-sized picture, shared by the slideshow
// and the builder's compositors so both show an item the same way: its
// adjustments, its mask, linear scaling into its rectangle, and tiling.
#pragma once

#include "draw/bitmap32.h"
#include "draw/rect.h"

namespace gd {

// Applies the image adjustment bits. A picture that keeps its transparency (a
// transparent GIF's frame) keeps its alpha too: greyscale would otherwise clear it
// and the picture would vanish; every other picture is made opaque before drawing.
void AdjustItemPicture(Bitmap32& picture, int adjustments, bool keepsTransparency);

// Draws the item's picture into `pictureRect` of the composed picture with linear
// filtering: made opaque first (unless it keeps its transparency), cut by the
// mask's blue channel (the mask scaled into the same rectangle) when there is a
// mask, blended over what is there. A rectangle of the picture's own size copies
// it pixel for pixel.
void DrawItem(Bitmap32& composed, Bitmap32& itemPicture, const Bitmap32* mask, const Rect& pictureRect,
              bool keepsTransparency);

// Repeats the picture at its own size from (0, 0) to the right and downwards until
// the target is covered, each copy drawn by the picture's draw mode. A picture
// without pixels draws nothing (it would never advance).
void TilePicture(Bitmap32& target, const Bitmap32& picture);

}  // namespace gd
