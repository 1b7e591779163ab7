/*
 * Finds the orientation a JPEG notes in its leading segments and rebuilds a picture to match it.
 * JpegOrientation walks the segments and passes the contents of each APP1 to OrientationInExif,
 * which reads the tag through a TiffReader. Every failure on this path ends as 1, the value that
 * leaves a picture as stored. Upright does no parsing and takes just the number.
 */
#include "draw/orientation.h"

#include <optional>

namespace gd {
namespace {

constexpr uint16_t kOrientationTag = 274;
constexpr uint16_t kShortType = 3;

// Reads the TIFF structure inside an EXIF block, in its own byte order.
class TiffReader {
 public:
  TiffReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  // Must succeed before any other read: it sets the byte order U16 and U32 go by, and the 42 is
  // already read in that order.
  bool ReadHeader() {
    if (size_ < 8) return false;
    if (data_[0] == 'I' && data_[1] == 'I') {
      little_ = true;
    } else if (data_[0] == 'M' && data_[1] == 'M') {
      little_ = false;
    } else {
      return false;
    }
    return U16(2) == 42;
  }
  std::optional<uint32_t> FirstDirectory() const { return Fits(4, 4) ? std::optional(U32(4)) : std::nullopt; }

  // The value of a one-SHORT tag in the directory at `offset`.
  std::optional<uint16_t> ShortTag(uint32_t offset, uint16_t tag) const {
    if (!Fits(offset, 2)) return std::nullopt;
    const uint16_t entries = U16(offset);
    for (uint32_t i = 0; i < entries; ++i) {
      // Entries of 12 bytes follow the two-byte count: with the directory at 8, entry 1 starts at
      // 8 + 2 + 12 = 22.
      const size_t entry = static_cast<size_t>(offset) + 2 + 12 * static_cast<size_t>(i);
      if (!Fits(entry, 12)) return std::nullopt;
      if (U16(entry) != tag) continue;
      if (U16(entry + 2) != kShortType || U32(entry + 4) != 1) return std::nullopt;
      return U16(entry + 8);  // a value that fits stands in the entry itself
    }
    return std::nullopt;
  }

 private:
  // Testing `at` first keeps size_ - at from wrapping, and no sum is formed that could overflow.
  bool Fits(size_t at, size_t length) const { return at <= size_ && length <= size_ - at; }
  // Does no bounds check; callers establish the range first, through Fits or the size test in
  // ReadHeader.
  uint16_t U16(size_t at) const {
    return little_ ? static_cast<uint16_t>(data_[at] | data_[at + 1] << 8)
                   : static_cast<uint16_t>(data_[at] << 8 | data_[at + 1]);
  }
  uint32_t U32(size_t at) const {
    const uint32_t a = U16(at);
    const uint32_t b = U16(at + 2);
    return little_ ? (b << 16 | a) : (a << 16 | b);
  }

  const uint8_t* data_;
  size_t size_;
  bool little_ = true;
};

int OrientationInExif(const uint8_t* block, size_t size) {
  static constexpr uint8_t kExifMark[] = {'E', 'x', 'i', 'f', 0, 0};
  if (size < sizeof kExifMark) return 1;
  for (size_t i = 0; i < sizeof kExifMark; ++i) {
    if (block[i] != kExifMark[i]) return 1;
  }
  TiffReader tiff(block + sizeof kExifMark, size - sizeof kExifMark);
  if (!tiff.ReadHeader()) return 1;
  const std::optional<uint32_t> directory = tiff.FirstDirectory();
  if (!directory) return 1;
  const std::optional<uint16_t> value = tiff.ShortTag(*directory, kOrientationTag);
  return value && *value >= 1 && *value <= 8 ? *value : 1;
}

}  // namespace

int JpegOrientation(const uint8_t* data, size_t size) {
  if (size < 4 || data[0] != 0xFF || data[1] != 0xD8) return 1;
  size_t at = 2;
  // The segments before the picture data: marker, two-byte length (counting
  // itself), contents. The EXIF block is an APP1 segment among them.
  while (at + 4 <= size) {
    if (data[at] != 0xFF) return 1;
    const uint8_t marker = data[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0xDA || marker == 0xD9) return 1;  // picture data or the end: no EXIF before it
    const size_t length = static_cast<size_t>(data[at + 2]) << 8 | data[at + 3];
    // The length counts its own two bytes, so less than 2 would make length - 2 wrap below; the
    // loop condition keeps size - at - 2 from wrapping.
    if (length < 2 || length > size - at - 2) return 1;
    if (marker == 0xE1) {
      const int orientation = OrientationInExif(data + at + 4, length - 2);
      // A 1 may just mean that this APP1 holds something other than EXIF, so the walk goes on to
      // later segments.
      if (orientation != 1) return orientation;
    }
    at += 2 + length;
  }
  return 1;
}

Bitmap32 Upright(const Bitmap32& stored, int orientation) {
  if (orientation < 2 || orientation > 8) return stored;
  const int w = stored.Width();
  const int h = stored.Height();
  const bool swap = OrientationSwapsSides(orientation);
  Bitmap32 upright(swap ? h : w, swap ? w : h);
  const int uw = upright.Width();
  const int uh = upright.Height();
  for (int y = 0; y < uh; ++y) {
    Pixel32* row = upright.Row(y);
    for (int x = 0; x < uw; ++x) {
      int sx = x;
      int sy = y;
      // Maps each upright pixel back to its stored one. For 6 and a stored picture of 4 x 3, the
      // result is 3 x 4 and its top right pixel (2, 0) comes from stored (0, 3 - 1 - 2) = (0, 0).
      switch (orientation) {
        case 2: sx = w - 1 - x; break;
        case 3: sx = w - 1 - x; sy = h - 1 - y; break;
        case 4: sy = h - 1 - y; break;
        case 5: sx = y; sy = x; break;
        case 6: sx = y; sy = h - 1 - x; break;
        case 7: sx = w - 1 - y; sy = h - 1 - x; break;
        case 8: sx = w - 1 - y; sy = x; break;
        default: break;
      }
      row[x] = stored.At(sx, sy);
    }
  }
  return upright;
}

}  // namespace gd
