// Picture decoding with the system's imaging component, on real files.
#include "media/picture_decoder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace gd {
namespace {

std::wstring Fixture(const std::string& name) {
  const std::string path = std::string(GD_FIXTURES) + "/" + name;
  return std::wstring(path.begin(), path.end());
}

bool Near(Pixel32 p, uint8_t r, uint8_t g, uint8_t b, uint8_t a, int tolerance) {
  return std::abs(PixelRed(p) - r) <= tolerance && std::abs(PixelGreen(p) - g) <= tolerance &&
         std::abs(PixelBlue(p) - b) <= tolerance && std::abs(PixelAlpha(p) - a) <= tolerance;
}

class PictureDecoder : public ::testing::Test {
  ComScope com_;
};

TEST_F(PictureDecoder, EveryFormatDecodesToItsPixels) {
  const std::pair<const char*, int> cases[] = {{"split.jpg", 12}, {"split.png", 1}, {"split.bmp", 0},
                                               {"split.gif", 0},  {"split.tif", 0}};
  for (const auto& [name, tolerance] : cases) {
    const auto picture = PictureFile::Open(Fixture(name));
    ASSERT_TRUE(picture) << name;
    EXPECT_EQ(picture->Width(), 64) << name;
    EXPECT_EQ(picture->Height(), 32) << name;
    Bitmap32 out;
    ASSERT_TRUE(picture->Decode(out)) << name;
    ASSERT_EQ(out.Width(), 64);
    EXPECT_TRUE(Near(out.At(5, 16), 255, 0, 0, 255, tolerance)) << name << std::hex << " " << out.At(5, 16);
    const uint8_t alpha = std::string(name) == "split.png" ? 128 : 255;
    EXPECT_TRUE(Near(out.At(58, 16), 0, 0, 255, alpha, tolerance + 1)) << name << std::hex << " " << out.At(58, 16);
  }
}

TEST_F(PictureDecoder, LargePhotoIsDecodedOnlyAsLargeAsNeeded) {
  const auto picture = PictureFile::Open(Fixture("large.jpg"));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 4000);
  EXPECT_EQ(picture->Height(), 3000);
  Bitmap32 out;
  ASSERT_TRUE(picture->Decode(out, 1024, 768));
  EXPECT_EQ(out.Width(), 1024);
  EXPECT_EQ(out.Height(), 768);
  // The vertical gradient survives the scaling: white on top, black at the bottom.
  EXPECT_GT(PixelRed(out.At(500, 2)), 240);
  EXPECT_LT(PixelRed(out.At(500, 765)), 15);
}

TEST_F(PictureDecoder, NonPicturesAndMissingFilesAreRefused) {
  EXPECT_FALSE(PictureFile::Open(L"C:\\no\\such.jpg"));
  EXPECT_FALSE(PictureFile::Open(Fixture("../CMakeFiles/Makefile.cmake")));
}

TEST(CoveringDecodeSize, KeepsAspectAndNeverGoesBelowTheCover) {
  struct Case {
    int w, h, cw, ch;
    LONG ew, eh;
  } cases[] = {
      {6000, 4000, 1920, 1080, 1920, 1280},  // width sets the scale
      {4000, 6000, 1920, 1080, 1920, 2880},
      {1000, 500, 1920, 1080, 1000, 500},    // smaller than the cover: own size
      {4000, 1000, 1000, 500, 2000, 500},    // height sets the scale
      {3000, 1000, 1920, 1080, 3000, 1000},  // not taller than the cover: own size
      {640, 480, 0, 0, 640, 480},
  };
  for (const Case& c : cases) {
    const SIZE s = CoveringDecodeSize(c.w, c.h, c.cw, c.ch);
    EXPECT_EQ(s.cx, c.ew) << c.w << "x" << c.h;
    EXPECT_EQ(s.cy, c.eh) << c.w << "x" << c.h;
  }
}

}  // namespace
}  // namespace gd
