// How a photo is meant to stand. Cameras and phones store the sensor's pixels
// as they came and note in the JPEG's EXIF data (tag 274) how to turn them:
// 1 as stored, 2 mirrored, 3 turned 180 degrees, 4 flipped, 5 transposed,
// 6 turned 90 degrees clockwise, 7 transversed, 8 turned 90 degrees
// counter-clockwise. 5 to 8 swap width and height.
#pragma once

#include <cstddef>
#include <cstdint>

#include "draw/bitmap32.h"

namespace gd {

// The orientation a JPEG file's first bytes give (the EXIF block comes before
// the picture data, so 128 KB are plenty); 1 when there is none or the data is
// damaged. Never reads outside `size` bytes.
int JpegOrientation(const uint8_t* data, size_t size);

inline bool OrientationSwapsSides(int orientation) { return orientation >= 5 && orientation <= 8; }

// The stored picture turned upright.
Bitmap32 Upright(const Bitmap32& stored, int orientation);

}  // namespace gd
