// Whole-picture mixes with a master alpha, as the fades need them: every channel,
// alpha included, becomes d + (s - d) * a / 255 rounded (MixPixel), where
// a = source alpha * master / 255 rounded. The draw modes of Bitmap32 keep the
// alpha of what lies below instead.
#pragma once

#include <cstdint>

#include "draw/bitmap32.h"
#include "draw/pixel_math.h"

namespace gd {

// Mixes the part `from` of `src` into `dst` with its corner at (x, y); whatever falls
// outside either picture is cut off.
void MixOver(Bitmap32& dst, int x, int y, const Bitmap32& src, const Rect& from, uint8_t master);

// One pass for "copy `under` to `dst`, then blend `over`, taken as opaque, on it with
// master alpha `v`". All three must be the same size (else nothing happens).
void MixOpaque(Bitmap32& dst, const Bitmap32& under, const Bitmap32& over, uint8_t v);

// One pass for "clear `dst` to transparent black, then blend `src`, taken as opaque,
// on it with master alpha `v`". Both must be the same size (else nothing happens).
void FadeFromBlack(Bitmap32& dst, const Bitmap32& src, uint8_t v);

}  // namespace gd
