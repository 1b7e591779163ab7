// The two sample pictures of the effect previews: any two
// pictures that are easy to tell apart.
#pragma once

#include "draw/bitmap32.h"

namespace gd {

// A blue-to-cyan sky with a yellow sun.
Bitmap32 PreviewSample1(int width, int height);
// An orange and brown checkerboard.
Bitmap32 PreviewSample2(int width, int height);

}  // namespace gd
