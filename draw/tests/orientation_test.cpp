#include "draw/orientation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gd {
namespace {

using Bytes = std::vector<uint8_t>;

void Put16(Bytes& b, uint16_t v, bool little) {
  if (little) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
  } else {
    b.push_back(static_cast<uint8_t>(v >> 8));
    b.push_back(static_cast<uint8_t>(v));
  }
}
void Put32(Bytes& b, uint32_t v, bool little) {
  Put16(b, static_cast<uint16_t>(little ? v : v >> 16), little);
  Put16(b, static_cast<uint16_t>(little ? v >> 16 : v), little);
}

struct Entry {
  uint16_t tag;
  uint16_t type;
  uint32_t count;
  uint16_t value;
};

// The start of a JPEG as a camera writes it: SOI, an APP0 block, then APP1
// with "Exif\0\0" and a TIFF block holding the first directory's entries.
Bytes CameraJpeg(const std::vector<Entry>& entries, bool little, bool app0 = true) {
  Bytes tiff;
  tiff.push_back(little ? 'I' : 'M');
  tiff.push_back(little ? 'I' : 'M');
  Put16(tiff, 42, little);
  Put32(tiff, 8, little);
  Put16(tiff, static_cast<uint16_t>(entries.size()), little);
  for (const Entry& e : entries) {
    Put16(tiff, e.tag, little);
    Put16(tiff, e.type, little);
    Put32(tiff, e.count, little);
    Put16(tiff, e.value, little);
    Put16(tiff, 0, little);
  }
  Put32(tiff, 0, little);
  Bytes jpeg{0xFF, 0xD8};
  if (app0) {
    const Bytes jfif{0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0};
    jpeg.insert(jpeg.end(), jfif.begin(), jfif.end());
  }
  const size_t length = 2 + 6 + tiff.size();
  jpeg.insert(jpeg.end(), {0xFF, 0xE1, static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length)});
  jpeg.insert(jpeg.end(), {'E', 'x', 'i', 'f', 0, 0});
  jpeg.insert(jpeg.end(), tiff.begin(), tiff.end());
  jpeg.insert(jpeg.end(), {0xFF, 0xDA, 0x00, 0x02});  // the picture data would follow
  return jpeg;
}

int Read(const Bytes& b) { return JpegOrientation(b.data(), b.size()); }

TEST(JpegOrientation, FoundInEitherByteOrderAmongOtherTags) {
  for (bool little : {true, false}) {
    for (uint16_t o = 1; o <= 8; ++o) {
      const Bytes jpeg = CameraJpeg({{271, 2, 6, 0}, {274, 3, 1, o}, {282, 5, 1, 0}}, little);
      EXPECT_EQ(Read(jpeg), o) << (little ? "II " : "MM ") << o;
    }
  }
  EXPECT_EQ(Read(CameraJpeg({{274, 3, 1, 6}}, false, /*app0=*/false)), 6);
}

TEST(JpegOrientation, AnythingElseCountsAsUpright) {
  const struct {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"empty", {}},
      {"not a JPEG", Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0}},
      {"no EXIF", Bytes{0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02}},
      {"no orientation tag", CameraJpeg({{271, 2, 6, 0}}, true)},
      {"orientation 0", CameraJpeg({{274, 3, 1, 0}}, true)},
      {"orientation 9", CameraJpeg({{274, 3, 1, 9}}, true)},
      {"orientation as a LONG", CameraJpeg({{274, 4, 1, 6}}, true)},
      {"two values", CameraJpeg({{274, 3, 2, 6}}, true)},
  };
  for (const auto& c : cases) EXPECT_EQ(Read(c.bytes), 1) << c.what;

  // A block length past the file's end, a directory offset past the block, an
  // entry count past the block: none is followed.
  Bytes longBlock = CameraJpeg({{274, 3, 1, 6}}, true);
  longBlock[22] = 0xFF;  // APP1 length high byte
  EXPECT_EQ(Read(longBlock), 1);
  Bytes farDirectory = CameraJpeg({{274, 3, 1, 6}}, true, false);
  farDirectory[16] = 0xF0;  // first directory offset, low byte (II)
  EXPECT_EQ(Read(farDirectory), 1);
  Bytes manyEntries = CameraJpeg({{274, 3, 1, 3}}, false, false);
  manyEntries[20] = 0x7F;  // entry count high byte (MM): the only real entry still comes first
  EXPECT_EQ(Read(manyEntries), 3);
}

TEST(JpegOrientation, EveryTruncationIsReadSafely) {
  const Bytes jpeg = CameraJpeg({{271, 2, 6, 0}, {274, 3, 1, 8}}, false);
  for (size_t n = 0; n <= jpeg.size(); ++n) {
    const Bytes cut(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(n));
    const int o = Read(cut);
    EXPECT_TRUE(o == 1 || o == 8) << n;
  }
}

// A 3x2 picture whose pixels are their own numbers: 0 1 2 / 3 4 5.
Bitmap32 Numbered() {
  Bitmap32 b(3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) b.Set(x, y, static_cast<Pixel32>(y * 3 + x));
  return b;
}

std::vector<Pixel32> Rows(const Bitmap32& b) {
  std::vector<Pixel32> v;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) v.push_back(b.At(x, y));
  return v;
}

TEST(Upright, EachOrientationTurnsThePictureAsCamerasMeanIt) {
  const struct {
    int orientation;
    int width;
    std::vector<Pixel32> rows;
  } cases[] = {
      {1, 3, {0, 1, 2, 3, 4, 5}},
      {2, 3, {2, 1, 0, 5, 4, 3}},  // mirrored
      {3, 3, {5, 4, 3, 2, 1, 0}},  // turned 180
      {4, 3, {3, 4, 5, 0, 1, 2}},  // flipped
      {5, 2, {0, 3, 1, 4, 2, 5}},  // transposed
      {6, 2, {3, 0, 4, 1, 5, 2}},  // 90 clockwise: the bottom-left corner comes to the top left
      {7, 2, {5, 2, 4, 1, 3, 0}},  // transversed
      {8, 2, {2, 5, 1, 4, 0, 3}},  // 90 counter-clockwise: the top-right corner comes to the top left
  };
  for (const auto& c : cases) {
    const Bitmap32 up = Upright(Numbered(), c.orientation);
    EXPECT_EQ(up.Width(), c.width) << c.orientation;
    EXPECT_EQ(Rows(up), c.rows) << c.orientation;
  }
}

}  // namespace
}  // namespace gd
