// Saves a picture as a complete Windows BMP file image.
#pragma once

#include <cstdint>
#include <vector>

#include "draw/bitmap32.h"

namespace gd {

// File header, 40-byte info header and bottom-up 24-bit rows padded to 4 bytes.
std::vector<uint8_t> EncodeBmp24(const Bitmap32& picture);

}  // namespace gd
