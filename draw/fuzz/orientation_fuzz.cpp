// libFuzzer target: the photo metadata readers (a JPEG's EXIF orientation,
// frame size and embedded preview; a TIFF's orientation) over any bytes a photo
// file may start with.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "draw/orientation.h"
#include "draw/photo_metadata.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const gd::JpegHead head = gd::ReadJpegHead(data, size);
  if (head.orientation < 1 || head.orientation > 8) std::abort();
  if (head.width < 0 || head.height < 0 || head.width > 65535 || head.height > 65535) std::abort();
  // The preview lies inside the bytes given: touching each of its bytes is safe.
  if (head.HasPreview()) {
    if (head.previewOffset > size || head.previewLength > size - head.previewOffset) std::abort();
    volatile uint8_t sum = 0;
    for (size_t i = 0; i < head.previewLength; ++i) sum = sum + data[head.previewOffset + i];
  }
  if (gd::JpegOrientation(data, size) != head.orientation) std::abort();
  const int tiff = gd::TiffOrientation([&](uint64_t offset, uint8_t* into, size_t length) {
    if (offset > size || length > size - offset) return false;
    std::memcpy(into, data + offset, length);
    return true;
  });
  if (tiff < 1 || tiff > 8) std::abort();
  return 0;
}
