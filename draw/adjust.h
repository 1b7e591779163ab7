// Image adjustments of an item (mirror, vertical flip, greyscale) and the mask that
// turns a grey picture into an item's alpha channel.
#pragma once

#include "draw/bitmap32.h"

namespace gd {

// Adjustment bits, as stored in the settings.
enum ImageEffect : int {
  kMirror = 1,     // each row reversed
  kFlip = 2,       // row order reversed
  kGreyscale = 4,  // grey of 0.3 blue + 0.6 green + 0.1 red, alpha 0
};

// Applies mirror, then flip, then greyscale, in place. Greyscale makes every pixel
// grey g = round(0.3 * blue + 0.6 * green + 0.1 * red), halves to the even
// neighbour (computed exactly), with alpha 0; a picture is made opaque before it is
// drawn.
void AdjustImage(Bitmap32& bitmap, int flags);

// The grey value above for one pixel.
uint8_t GreyOf(Pixel32 p);

// With a mask, scales it into a transparent black picture of the bitmap's size
// (with the mask's scaling filter and draw mode; masks are opaque) and
// gives every pixel of the bitmap the alpha of the blue channel of the mask pixel
// at the same place, keeping its colour: a grey mask makes white opaque and black
// transparent. Without a mask (null or empty) nothing changes.
void ApplyMask(Bitmap32& bitmap, const Bitmap32* mask);

}  // namespace gd
