/*
 * Builds the whole file in one zero-filled buffer: headers at fixed offsets, numbers low byte
 * first, then the pixel rows. Alpha is dropped. Header fields that are not written and the padding
 * after each row keep their zeros.
 */
#include "draw/bmp_encode.h"

namespace gd {

namespace {

void Put16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  Put16(b, at, v & 0xFFFF);
  Put16(b, at + 2, v >> 16);
}

}  // namespace

std::vector<uint8_t> EncodeBmp24(const Bitmap32& picture) {
  constexpr size_t kHeaders = 14 + 40;
  const size_t w = static_cast<size_t>(picture.Width());
  const size_t h = static_cast<size_t>(picture.Height());
  // Rounds up to a multiple of 4: 5 pixels take 15 bytes, stored as 16.
  const size_t rowBytes = (w * 3 + 3) & ~size_t{3};
  std::vector<uint8_t> b(kHeaders + rowBytes * h, 0);
  b[0] = 'B';
  b[1] = 'M';
  Put32(b, 2, static_cast<uint32_t>(b.size()));
  Put32(b, 10, kHeaders);
  Put32(b, 14, 40);
  Put32(b, 18, static_cast<uint32_t>(w));
  Put32(b, 22, static_cast<uint32_t>(h));  // positive height: bottom-up rows
  Put16(b, 26, 1);
  Put16(b, 28, 24);
  Put32(b, 34, static_cast<uint32_t>(rowBytes * h));
  for (size_t y = 0; y < h; ++y) {
    // File row 0 is the picture's bottom row, h - 1.
    const Pixel32* src = picture.Row(static_cast<int>(h - 1 - y));
    uint8_t* dst = b.data() + kHeaders + y * rowBytes;
    for (size_t x = 0; x < w; ++x) {
      dst[3 * x] = PixelBlue(src[x]);
      dst[3 * x + 1] = PixelGreen(src[x]);
      dst[3 * x + 2] = PixelRed(src[x]);
    }
  }
  return b;
}

}  // namespace gd
