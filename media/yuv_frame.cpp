/*
 * Finds where the planes of a decoded frame lie in one buffer, without copying a byte.
 * LayoutYuvFrame takes the pitch it is given or tries three known layouts; StridesHold and
 * LayoutBytes judge a layout before Planes turns it into pointers. The image returned points into
 * the caller's buffer, which must outlive it.
 */
#include "media/yuv_frame.h"

#include <array>

namespace gd {

namespace {

// Up to the next multiple for n of 0 or more: 17 to 4 gives 20 / 4 * 4 = 20, and 16 stays 16.
constexpr int64_t RoundUp(int64_t n, int64_t to) { return (n + to - 1) / to * to; }

struct Layout {
  int64_t yStride;
  int64_t uvStride;
  int64_t yRows;  // the rows before the chroma planes begin
};

// An odd height still needs a chroma row for its last line: 5 rows have 3. Packed NV12 of 6 x 4
// takes 6 * 4 + 6 * 2 = 36 bytes.
int64_t LayoutBytes(YuvFormat format, const Layout& l, int64_t height) {
  const int64_t chromaRows = (height + 1) / 2;
  switch (format) {
    case YuvFormat::kNV12: return l.yStride * l.yRows + l.uvStride * chromaRows;
    case YuvFormat::kI420: return l.yStride * l.yRows + 2 * l.uvStride * chromaRows;
    case YuvFormat::kYUY2: return l.yStride * height;
  }
  return 0;
}

// Width 5 has 3 chroma samples, so a row needs 6 chroma bytes in NV12, 3 in each I420 plane, and
// 12 bytes in all for YUY2.
bool StridesHold(YuvFormat format, const Layout& l, int64_t width) {
  const int64_t chromaWidth = (width + 1) / 2;
  switch (format) {
    case YuvFormat::kNV12: return l.yStride >= width && l.uvStride >= 2 * chromaWidth;
    case YuvFormat::kI420: return l.yStride >= width && l.uvStride >= chromaWidth;
    case YuvFormat::kYUY2: return l.yStride >= 4 * chromaWidth;
  }
  return false;
}

YuvImage Planes(YuvFormat format, int width, int height, const uint8_t* data, const Layout& l) {
  YuvImage image;
  image.format = format;
  image.width = width;
  image.height = height;
  image.y = data;
  image.yStride = static_cast<int>(l.yStride);
  image.uvStride = static_cast<int>(l.uvStride);
  const int64_t chromaRows = (height + 1) / 2;
  switch (format) {
    case YuvFormat::kNV12:
      image.u = data + l.yStride * l.yRows;
      image.v = image.u + 1;
      break;
    case YuvFormat::kI420:
      image.u = data + l.yStride * l.yRows;
      image.v = image.u + l.uvStride * chromaRows;
      break;
    case YuvFormat::kYUY2:
      image.u = data + 1;
      image.v = data + 3;
      // The chroma lies in the luma rows, so the stride worked out for separate planes is
      // replaced.
      image.uvStride = image.yStride;
      break;
  }
  return image;
}

}  // namespace

std::optional<YuvImage> LayoutYuvFrame(YuvFormat format, int width, int height, const uint8_t* data, size_t length,
                                       int pitch) {
  if (!data || width <= 0 || height <= 0 || width > kMaxFrameSide || height > kMaxFrameSide || pitch < 0)
    return std::nullopt;
  const int64_t w = width;
  const int64_t h = height;
  const int64_t cw = (w + 1) / 2;
  const bool packed = format == YuvFormat::kYUY2;
  const auto chromaStride = [&](int64_t yStride) {
    if (format == YuvFormat::kNV12) return yStride;
    return yStride / 2;  // I420 (YUY2 ignores it)
  };
  const auto bytes = static_cast<int64_t>(length);
  if (pitch > 0) {
    const Layout given{pitch, chromaStride(pitch), h};
    // With a pitch given, spare bytes at the end are accepted; no exact size is needed.
    if (!StridesHold(format, given, w) || LayoutBytes(format, given, h) > bytes) return std::nullopt;
    return Planes(format, width, height, data, given);
  }
  // NV12 rows are made even, 5 pixels taking 6 bytes, so that luma and interleaved chroma share
  // one stride.
  const int64_t row = packed ? 4 * cw : format == YuvFormat::kNV12 ? 2 * cw : w;
  const std::array<Layout, 3> candidates{{
      // Tightly packed.
      {row, format == YuvFormat::kNV12 ? 2 * cw : cw, h},
      // GStreamer: every row padded to four bytes, the planes as if the height were even.
      {RoundUp(row, 4), format == YuvFormat::kNV12 ? RoundUp(2 * cw, 4) : RoundUp(cw, 4), packed ? h : RoundUp(h, 2)},
      // Rows padded to sixteen bytes, chroma at half that.
      {RoundUp(row, 16), chromaStride(RoundUp(row, 16)), h},
  }};
  // The first exact size wins. I420 of 6 x 2 takes 18 bytes packed, 24 padded to four and 48
  // padded to sixteen, so a buffer of 24 selects the second.
  for (const Layout& l : candidates) {
    if (StridesHold(format, l, w) && LayoutBytes(format, l, h) == bytes) return Planes(format, width, height, data, l);
  }
  // A buffer larger than any known layout: read it as packed rows.
  if (LayoutBytes(format, candidates[0], h) <= bytes) return Planes(format, width, height, data, candidates[0]);
  return std::nullopt;
}

}  // namespace gd
