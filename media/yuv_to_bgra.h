// YUV frames to 32-bit pictures, in our own code: the platform's video
// processing is not there everywhere (Wine's Media Foundation refuses RGB32 from
// its decoders). Studio-range YUV by the BT.601 or BT.709 matrix, in 8-bit fixed
// point; each pixel takes the chroma sample that covers it. Portable.
#pragma once

#include "draw/bitmap32.h"
#include "media/yuv_frame.h"

namespace gd {

enum class YuvMatrix { kBt601, kBt709 };

// The matrix a frame of that height most likely uses when its stream does not
// say: high definition pictures use BT.709.
constexpr YuvMatrix DefaultYuvMatrix(int height) { return height >= 720 ? YuvMatrix::kBt709 : YuvMatrix::kBt601; }

// One pixel, by the formula itself: the reference the fast path is held to.
Pixel32 YuvToPixel(uint8_t y, uint8_t u, uint8_t v, YuvMatrix matrix);

// The whole frame pixel by pixel through YuvToPixel: slow, for tests.
void ConvertYuvReference(const YuvImage& image, YuvMatrix matrix, Bitmap32& out);

// The fast path: the same pixels, eight at a time with the processor's vector
// instructions where it has them, through tables otherwise. `out` takes the
// frame's size (its buffer is reused when the size stays).
void ConvertYuv(const YuvImage& image, YuvMatrix matrix, Bitmap32& out);

}  // namespace gd
