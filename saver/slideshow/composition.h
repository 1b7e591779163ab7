// Composing one full-screen picture of a slideshow step: the background and the
// logo (the item's picture is drawn by draw/item_draw.h).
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

// The logo as it is drawn: `transparentColor` (when not "no colour") becomes fully
// transparent wherever it occurs, every other pixel opaque.
Bitmap32 PrepareLogo(const Bitmap32& decoded, int32_t transparentColor);

}  // namespace gd
