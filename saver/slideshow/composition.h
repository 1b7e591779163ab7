// Composing one full-screen picture of a slideshow step: the background, the
// item's picture sized, masked and adjusted, then the logo on top.
#pragma once

#include <optional>

#include "draw/bitmap32.h"
#include "draw/color.h"

namespace gd {

struct BackgroundStyle {
  Color color1 = 0;
  Color color2 = 0;
  int gradientNum = 1;  // the user's choice 1..8 (0 and others: style 0)
  int pictureMode = 2;  // 0 tile, 1 stretch, 2 centre
};

// Paints the gradient over the whole background, then the background picture (if
// any) by its mode.
void PaintBackground(Bitmap32& background, const BackgroundStyle& style, const Bitmap32* picture);

// Draws the item's picture into `pictureRect` of the composed picture with linear
// filtering: made opaque first (except a GIF frame, whose transparency counts),
// cut by the mask's blue channel when there is a mask, blended over what is there.
void DrawItem(Bitmap32& composed, Bitmap32& itemPicture, const Bitmap32* mask, const Rect& pictureRect,
              bool isGif);

// The logo as it is drawn: `transparentColor` (when not "no colour") becomes fully
// transparent wherever it occurs, every other pixel opaque.
Bitmap32 PrepareLogo(const Bitmap32& decoded, int32_t transparentColor);

}  // namespace gd
