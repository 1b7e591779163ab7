// Puts a Bitmap32 on a device context.
#pragma once

#include <windows.h>

#include "draw/bitmap32.h"
#include "win/bitmap_info.h"

namespace gd::win {

// Copies the picture unscaled with its top-left corner at (x, y).
void PaintBitmap32(HDC dc, int x, int y, const Bitmap32& picture);
// Copies the picture into `target`, scaled with the system's smooth filter
// (thumbnails drawn at a higher DPI than they were made for).
void PaintBitmap32Scaled(HDC dc, const RECT& target, const Bitmap32& picture);

}  // namespace gd::win
