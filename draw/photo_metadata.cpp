#include "draw/photo_metadata.h"

#include <optional>
#include <vector>

namespace gd {
namespace {

constexpr uint16_t kOrientationTag = 274;
constexpr uint16_t kPreviewOffsetTag = 0x0201;  // JPEGInterchangeFormat
constexpr uint16_t kPreviewLengthTag = 0x0202;  // JPEGInterchangeFormatLength
constexpr uint16_t kShortType = 3;
constexpr uint16_t kLongType = 4;
constexpr size_t kEntrySize = 12;
// A directory holds a few dozen entries; more is a damaged file, not a reason to read megabytes.
constexpr uint16_t kMostEntries = 1000;

// The TIFF structure (header, directories of 12-byte entries), in its own byte
// order, over bytes held in memory: the EXIF block of a JPEG, or one directory
// of a TIFF file read on its own.
class TiffBlock {
 public:
  TiffBlock(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  bool ReadHeader() {
    if (size_ < 8 || !ByteOrder(data_[0], data_[1])) return false;
    return U16(2) == 42;
  }
  bool ByteOrder(uint8_t a, uint8_t b) {
    if (a == 'I' && b == 'I') {
      little_ = true;
      return true;
    }
    if (a == 'M' && b == 'M') {
      little_ = false;
      return true;
    }
    return false;
  }
  std::optional<uint32_t> FirstDirectory() const { return Fits(4, 4) ? std::optional(U32(4)) : std::nullopt; }

  // The directory after the one at `offset`; nothing at the end of the chain.
  std::optional<uint32_t> NextDirectory(uint32_t offset) const {
    if (!Fits(offset, 2)) return std::nullopt;
    const size_t next = static_cast<size_t>(offset) + 2 + kEntrySize * U16(offset);
    if (!Fits(next, 4) || U32(next) == 0) return std::nullopt;
    return U32(next);
  }

  // The value of a tag holding one SHORT (or, with `orLong`, one LONG) in the
  // directory at `offset`.
  std::optional<uint32_t> NumberTag(uint32_t offset, uint16_t tag, bool orLong) const {
    if (!Fits(offset, 2)) return std::nullopt;
    const uint16_t entries = U16(offset);
    for (uint32_t i = 0; i < entries; ++i) {
      const size_t entry = static_cast<size_t>(offset) + 2 + kEntrySize * static_cast<size_t>(i);
      if (!Fits(entry, kEntrySize)) return std::nullopt;
      if (U16(entry) != tag) continue;
      if (U32(entry + 4) != 1) return std::nullopt;
      // A value that fits stands in the entry itself, a SHORT in its first two bytes.
      if (U16(entry + 2) == kShortType) return U16(entry + 8);
      if (orLong && U16(entry + 2) == kLongType) return U32(entry + 8);
      return std::nullopt;
    }
    return std::nullopt;
  }

  uint16_t U16(size_t at) const {
    return little_ ? static_cast<uint16_t>(data_[at] | data_[at + 1] << 8)
                   : static_cast<uint16_t>(data_[at] << 8 | data_[at + 1]);
  }
  uint32_t U32(size_t at) const {
    const uint32_t a = U16(at);
    const uint32_t b = U16(at + 2);
    return little_ ? (b << 16 | a) : (a << 16 | b);
  }
  bool Fits(size_t at, size_t length) const { return at <= size_ && length <= size_ - at; }

 private:
  const uint8_t* data_;
  size_t size_;
  bool little_ = true;
};

int ValidOrientation(std::optional<uint32_t> value) { return value && *value >= 1 && *value <= 8 ? *value : 1; }

// Reads the EXIF block at `block` (the APP1 segment's contents) into `head`;
// `blockStart` is where it stands in the JPEG's bytes.
constexpr uint8_t kExifMark[] = {'E', 'x', 'i', 'f', 0, 0};

// Another APP1 (XMP) may come first; the EXIF one starts with its mark.
bool IsExif(const uint8_t* block, size_t size) {
  if (size < sizeof kExifMark) return false;
  for (size_t i = 0; i < sizeof kExifMark; ++i) {
    if (block[i] != kExifMark[i]) return false;
  }
  return true;
}

void ReadExif(const uint8_t* block, size_t size, size_t blockStart, JpegHead& head) {
  const size_t tiffStart = sizeof kExifMark;
  TiffBlock tiff(block + tiffStart, size - tiffStart);
  if (!tiff.ReadHeader()) return;
  const std::optional<uint32_t> first = tiff.FirstDirectory();
  if (!first) return;
  head.orientation = ValidOrientation(tiff.NumberTag(*first, kOrientationTag, false));
  const std::optional<uint32_t> second = tiff.NextDirectory(*first);
  if (!second) return;
  const std::optional<uint32_t> offset = tiff.NumberTag(*second, kPreviewOffsetTag, true);
  const std::optional<uint32_t> length = tiff.NumberTag(*second, kPreviewLengthTag, true);
  // The preview lies inside the EXIF block; anything pointing outside it is damage.
  if (!offset || !length || *length == 0 || !tiff.Fits(*offset, *length)) return;
  head.previewOffset = blockStart + tiffStart + *offset;
  head.previewLength = *length;
}

bool IsFrameHeader(uint8_t marker) {
  // SOF0 to SOF15, except DHT (C4), JPG (C8) and DAC (CC), which share the range.
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

}  // namespace

JpegHead ReadJpegHead(const uint8_t* data, size_t size) {
  JpegHead head;
  if (size < 4 || data[0] != 0xFF || data[1] != 0xD8) return head;
  bool exifSeen = false;
  size_t at = 2;
  // The segments before the picture data: marker, two-byte length (counting
  // itself), contents. The EXIF block is an APP1 segment among them, the frame
  // header another.
  while (at + 4 <= size) {
    if (data[at] != 0xFF) return head;
    const uint8_t marker = data[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0xDA || marker == 0xD9) return head;  // picture data or the end
    const size_t length = static_cast<size_t>(data[at + 2]) << 8 | data[at + 3];
    if (length < 2 || length > size - at - 2) return head;
    const uint8_t* contents = data + at + 4;
    if (marker == 0xE1 && !exifSeen && IsExif(contents, length - 2)) {
      ReadExif(contents, length - 2, at + 4, head);
      exifSeen = true;
    } else if (IsFrameHeader(marker) && length >= 7) {
      head.height = static_cast<int>(contents[1]) << 8 | contents[2];
      head.width = static_cast<int>(contents[3]) << 8 | contents[4];
      return head;  // the frame header follows the EXIF block
    }
    at += 2 + length;
  }
  return head;
}

int TiffOrientation(const ReadAt& readAt) {
  uint8_t header[8];
  if (!readAt(0, header, sizeof header)) return 1;
  TiffBlock head(header, sizeof header);
  if (!head.ReadHeader()) return 1;
  const uint32_t directory = head.U32(4);
  uint8_t countBytes[2];
  if (!readAt(directory, countBytes, sizeof countBytes)) return 1;
  TiffBlock count(countBytes, sizeof countBytes);
  count.ByteOrder(header[0], header[1]);
  const uint16_t entries = count.U16(0);
  if (entries == 0 || entries > kMostEntries) return 1;
  // The directory alone, read into memory: its entries start two bytes in.
  std::vector<uint8_t> bytes(2 + kEntrySize * entries);
  if (!readAt(directory, bytes.data(), bytes.size())) return 1;
  TiffBlock block(bytes.data(), bytes.size());
  block.ByteOrder(header[0], header[1]);
  return ValidOrientation(block.NumberTag(0, kOrientationTag, false));
}

}  // namespace gd
