// What a photo file says about itself before any pixel is decoded: how it is
// meant to stand, its stored size and, for a camera's JPEG, where its embedded
// preview lies. The readers take bytes from files nobody checked: every size
// and offset is checked against the bytes really there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace gd {

// The facts at a JPEG's start (the segments before its picture data).
struct JpegHead {
  int orientation = 1;  // EXIF tag 274 of the first directory; 1 when none
  // The stored (not turned) size from the frame header; 0 when the bytes given
  // end before it.
  int width = 0;
  int height = 0;
  // The EXIF preview: the second directory's JPEGInterchangeFormat and its
  // length, as a place in the bytes given (the whole preview lies inside them).
  size_t previewOffset = 0;
  size_t previewLength = 0;

  bool HasPreview() const { return previewLength > 0; }
};

JpegHead ReadJpegHead(const uint8_t* data, size_t size);

// Reads `length` bytes at `offset` of a file; false when they are not all there.
using ReadAt = std::function<bool(uint64_t offset, uint8_t* into, size_t length)>;

// The orientation a TIFF's first directory gives (tag 274); 1 when there is
// none or the file is damaged. The directory may stand anywhere in the file,
// even after the pixels, so it is read where the header points.
int TiffOrientation(const ReadAt& readAt);

}  // namespace gd
