// libFuzzer target: the EXIF orientation reader over any bytes a photo file may start with.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "draw/orientation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const int orientation = gd::JpegOrientation(data, size);
  if (orientation < 1 || orientation > 8) std::abort();
  return 0;
}
