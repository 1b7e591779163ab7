#include "draw/photo_metadata.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace gd {
namespace {

using Bytes = std::vector<uint8_t>;

struct Writer {
  Bytes b;
  bool little;
  void U16(uint32_t v) {
    if (little) {
      b.push_back(static_cast<uint8_t>(v));
      b.push_back(static_cast<uint8_t>(v >> 8));
    } else {
      b.push_back(static_cast<uint8_t>(v >> 8));
      b.push_back(static_cast<uint8_t>(v));
    }
  }
  void U32(uint32_t v) {
    U16(little ? v & 0xFFFF : v >> 16);
    U16(little ? v >> 16 : v & 0xFFFF);
  }
  void Entry(uint16_t tag, uint16_t type, uint32_t value) {
    U16(tag);
    U16(type);
    U32(1);
    if (type == 3) {
      U16(value);
      U16(0);
    } else {
      U32(value);
    }
  }
};

Bytes SomePreview() {
  const std::string bytes = "\xFF\xD8preview\xFF\xD9";
  return Bytes(bytes.begin(), bytes.end());
}

struct Camera {
  bool little = true;
  int orientation = 6;
  Bytes preview = SomePreview();
  uint16_t previewType = 4;  // LONG, as cameras write it
  int64_t offsetShift = 0;   // moves the preview's offset, to point it elsewhere
  bool xmpFirst = false;
  int width = 4000, height = 3000;
};

// A camera's JPEG start: SOI, APP0, perhaps an XMP APP1, the EXIF APP1 with the
// first directory (orientation) and the second (the preview's place and
// length), the preview's bytes after them, a quantisation table, then the frame
// header and the start of the picture data.
Bytes CameraJpeg(const Camera& c, size_t* previewAt = nullptr) {
  Writer t{{}, c.little};
  t.b = {static_cast<uint8_t>(c.little ? 'I' : 'M'), static_cast<uint8_t>(c.little ? 'I' : 'M')};
  t.U16(42);
  t.U32(8);
  // First directory at 8: one entry, then the next directory's offset.
  t.U16(1);
  t.Entry(274, 3, static_cast<uint32_t>(c.orientation));
  const uint32_t second = 8 + 2 + 12 + 4;
  t.U32(second);
  // Second directory: compression, offset, length.
  t.U16(3);
  const uint32_t previewOffset = second + 2 + 3 * 12 + 4;
  t.Entry(259, 3, 6);
  t.Entry(0x0201, c.previewType, static_cast<uint32_t>(previewOffset + c.offsetShift));
  t.Entry(0x0202, c.previewType, static_cast<uint32_t>(c.preview.size()));
  t.U32(0);
  t.b.insert(t.b.end(), c.preview.begin(), c.preview.end());

  Bytes jpeg{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0};
  if (c.xmpFirst) {
    const std::string xmp = "http://ns.adobe.com/xap/1.0/";
    const size_t length = 2 + xmp.size() + 1;
    jpeg.insert(jpeg.end(), {0xFF, 0xE1, static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length)});
    jpeg.insert(jpeg.end(), xmp.begin(), xmp.end());
    jpeg.push_back(0);
  }
  const size_t length = 2 + 6 + t.b.size();
  jpeg.insert(jpeg.end(), {0xFF, 0xE1, static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length)});
  jpeg.insert(jpeg.end(), {'E', 'x', 'i', 'f', 0, 0});
  if (previewAt) *previewAt = jpeg.size() + previewOffset;
  jpeg.insert(jpeg.end(), t.b.begin(), t.b.end());
  jpeg.insert(jpeg.end(), {0xFF, 0xDB, 0x00, 0x04, 0x00, 0x01});
  jpeg.insert(jpeg.end(), {0xFF, 0xC0, 0x00, 0x11, 0x08, static_cast<uint8_t>(c.height >> 8),
                           static_cast<uint8_t>(c.height), static_cast<uint8_t>(c.width >> 8),
                           static_cast<uint8_t>(c.width), 3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1});
  jpeg.insert(jpeg.end(), {0xFF, 0xDA, 0x00, 0x02});
  return jpeg;
}

JpegHead Read(const Bytes& b) { return ReadJpegHead(b.data(), b.size()); }

TEST(JpegHead, ACamerasPhotoGivesItsOrientationSizeAndPreviewInEitherByteOrder) {
  for (bool little : {true, false}) {
    for (bool xmpFirst : {false, true}) {
      for (uint16_t type : {uint16_t{3}, uint16_t{4}}) {
        Camera c;
        c.little = little;
        c.xmpFirst = xmpFirst;
        c.previewType = type;
        c.width = 6000;
        c.height = 4000;
        size_t at = 0;
        const Bytes jpeg = CameraJpeg(c, &at);
        const JpegHead head = Read(jpeg);
        SCOPED_TRACE(std::string(little ? "II" : "MM") + (xmpFirst ? " after XMP" : "") + " type " +
                     std::to_string(type));
        EXPECT_EQ(head.orientation, 6);
        EXPECT_EQ(head.width, 6000);
        EXPECT_EQ(head.height, 4000);
        ASSERT_TRUE(head.HasPreview());
        EXPECT_EQ(head.previewOffset, at);
        ASSERT_EQ(head.previewLength, c.preview.size());
        EXPECT_EQ(Bytes(jpeg.begin() + static_cast<std::ptrdiff_t>(at),
                        jpeg.begin() + static_cast<std::ptrdiff_t>(at + head.previewLength)),
                  c.preview);
      }
    }
  }
}

TEST(JpegHead, APreviewPointingOutsideItsBlockIsNone) {
  for (int64_t shift : {int64_t{1}, int64_t{100}, int64_t{70000}, int64_t{0xFFFFFF00}}) {
    Camera c;
    c.offsetShift = shift;
    const JpegHead head = Read(CameraJpeg(c));
    EXPECT_FALSE(head.HasPreview()) << shift;
    EXPECT_EQ(head.orientation, 6) << "the rest of the block still counts";
    EXPECT_EQ(head.width, 4000);
  }
  Camera empty;
  empty.preview.clear();
  EXPECT_FALSE(Read(CameraJpeg(empty)).HasPreview());
}

TEST(JpegHead, EveryTruncationIsReadSafelyAndGivesOnlyWhatIsThere) {
  Camera c;
  size_t at = 0;
  const Bytes jpeg = CameraJpeg(c, &at);
  for (size_t n = 0; n <= jpeg.size(); ++n) {
    const Bytes cut(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(n));
    const JpegHead head = Read(cut);
    EXPECT_TRUE(head.orientation == 1 || head.orientation == 6) << n;
    if (head.HasPreview()) {
      EXPECT_LE(head.previewOffset + head.previewLength, n);
    }
    EXPECT_TRUE(head.width == 0 || head.width == 4000) << n;
  }
  // Without its frame header a start still gives the EXIF facts.
  const JpegHead cutBeforeFrame = Read(Bytes(jpeg.begin(), jpeg.end() - 23));
  EXPECT_EQ(cutBeforeFrame.width, 0);
  EXPECT_TRUE(cutBeforeFrame.HasPreview());
}

TEST(JpegHead, PicturesWithoutExifGiveTheirSizeOnly) {
  const Bytes plain{0xFF, 0xD8, 0xFF, 0xC2, 0x00, 0x0B, 0x08, 0x00, 0x78, 0x00, 0xA0, 1, 1, 0x11, 0, 0xFF, 0xDA};
  const JpegHead head = Read(plain);
  EXPECT_EQ(head.orientation, 1);
  EXPECT_EQ(head.width, 160);  // a progressive frame header counts too
  EXPECT_EQ(head.height, 120);
  EXPECT_FALSE(head.HasPreview());
  // The Huffman table marker shares the frame headers' range and is no frame header.
  const Bytes huffman{0xFF, 0xD8, 0xFF, 0xC4, 0x00, 0x07, 0x08, 0x00, 0x78, 0x00, 0xA0, 0xFF, 0xDA};
  EXPECT_EQ(Read(huffman).width, 0);
}

// A TIFF file, read through a window onto its bytes the way the decoder reads
// the file: the directory after the pixels, as many writers put it.
TEST(TiffOrientation, FoundWhereTheHeaderPointsEvenAfterThePixels) {
  for (bool little : {true, false}) {
    for (int orientation : {1, 3, 6, 8}) {
      Writer t{{}, little};
      t.b = {static_cast<uint8_t>(little ? 'I' : 'M'), static_cast<uint8_t>(little ? 'I' : 'M')};
      t.U16(42);
      t.U32(8 + 3000);
      t.b.resize(8 + 3000, 0x55);  // the pixels
      t.U16(2);
      t.Entry(256, 3, 40);
      t.Entry(274, 3, static_cast<uint32_t>(orientation));
      t.U32(0);
      std::vector<std::pair<uint64_t, size_t>> reads;
      const auto readAt = [&](uint64_t offset, uint8_t* into, size_t length) {
        reads.emplace_back(offset, length);
        if (offset > t.b.size() || length > t.b.size() - offset) return false;
        std::memcpy(into, t.b.data() + offset, length);
        return true;
      };
      EXPECT_EQ(TiffOrientation(readAt), orientation) << little;
      for (const auto& [offset, length] : reads) EXPECT_LE(length, 2u + 12u * 2u) << "never the pixels";
      // Cut before its orientation entry ends, the file reads as upright, never past its end.
      const Bytes whole = t.b;
      for (size_t n : {size_t{0}, size_t{7}, size_t{3009}, size_t{3020}, whole.size() - 5}) {
        t.b.assign(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_EQ(TiffOrientation(readAt), 1) << n;
      }
      t.b = whole;
    }
  }
  const auto notTiff = [](uint64_t, uint8_t* into, size_t length) {
    std::memset(into, 'x', length);
    return true;
  };
  EXPECT_EQ(TiffOrientation(notTiff), 1);
}

}  // namespace
}  // namespace gd
