// Puts a Bitmap32 on a device context.
#pragma once

#include <windows.h>

#include "draw/bitmap32.h"

namespace gd::win {

// A 32-bit picture description with rows top-down, as Bitmap32 and our DIB sections keep them.
BITMAPINFO TopDownBitmapInfo(int width, int height);

// Copies the picture unscaled with its top-left corner at (x, y).
void PaintBitmap32(HDC dc, int x, int y, const Bitmap32& picture);

}  // namespace gd::win
