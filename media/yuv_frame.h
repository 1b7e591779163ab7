// Decoded video frames as the platform's decoders hand them over: NV12, I420 or
// YUY2 in one buffer, and where each plane of such a buffer lies. Portable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace gd {

enum class YuvFormat {
  kNV12,  // a full-size Y plane, then one plane of interleaved U, V at half width and height
  kI420,  // Y, then U, then V, the chroma planes at half width and height
  kYUY2,  // one plane of Y0 U Y1 V for each pair of pixels
};

// A frame's planes: Y, U, V (NV12: U points at the interleaved plane and V one
// byte behind it; YUY2: all three point into the one packed plane). Strides in
// bytes, always positive.
struct YuvImage {
  YuvFormat format = YuvFormat::kI420;
  int width = 0;
  int height = 0;
  const uint8_t* y = nullptr;
  const uint8_t* u = nullptr;
  const uint8_t* v = nullptr;
  int yStride = 0;
  int uvStride = 0;  // NV12 and I420 chroma rows; unused for YUY2
};

// The planes of a `width` x `height` frame in a buffer of `length` bytes.
// `pitch` is the stride of the first plane when the platform told it (0 when
// not): the chroma planes then follow at that stride (half of it for I420's).
// Without it the layout is the one whose size the buffer has exactly: rows
// packed tightly, or rows padded to four bytes with the height made even (as
// GStreamer lays frames out), or rows padded to sixteen. Nothing when the
// buffer is too small for the frame or a size is out of range.
std::optional<YuvImage> LayoutYuvFrame(YuvFormat format, int width, int height, const uint8_t* data, size_t length,
                                       int pitch = 0);

// The largest frame side accepted anywhere.
constexpr int kMaxFrameSide = 16384;

}  // namespace gd
