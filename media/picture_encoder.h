// Encodes 32-bit pictures into JPEG or PNG files' bytes with the Windows Imaging
// Component. COM must be initialised on the calling thread.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "draw/bitmap32.h"

namespace gd {

// A baseline JPEG of `quality` (0 to 1); alpha is dropped. nullopt when the
// system cannot encode it.
std::optional<std::vector<uint8_t>> EncodeJpeg(const Bitmap32& picture, float quality);

// A PNG that keeps the alpha channel.
std::optional<std::vector<uint8_t>> EncodePng(const Bitmap32& picture);

}  // namespace gd
