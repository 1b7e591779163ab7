// The description GDI needs to read or write a Bitmap32's pixels.
#pragma once

#include <windows.h>

namespace gd::win {

// A 32-bit picture description with rows top-down, as Bitmap32 and our DIB sections keep them.
BITMAPINFO TopDownBitmapInfo(int width, int height);

}  // namespace gd::win
