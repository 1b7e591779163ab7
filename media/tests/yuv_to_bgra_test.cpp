// The frame converter: the fast path against the per-pixel formula for every
// sample value and every layout, and where the planes of a decoder's buffer lie.
#include "media/yuv_to_bgra.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

namespace gd {
namespace {

// `image` holds bare pointers into `bytes`, so the two have to travel together. Moving a Frame
// keeps the vector's storage and with it the pointers; a copy's `image` would still point into the
// samples of the Frame it was copied from.
struct Frame {
  std::vector<uint8_t> bytes;
  YuvImage image;
};

// A frame of random samples with padded rows: `pad` bytes after every row.
Frame RandomFrame(YuvFormat format, int width, int height, int pad, uint32_t seed) {
  // The generator's sequence is fixed by its seed, so a failing case comes back with the same
  // samples on the next run.
  std::mt19937 random(seed);
  // Halved and rounded up, so that an odd last column or row still has a chroma sample: width 17
  // gives 9, width 1 gives 1.
  const int cw = (width + 1) / 2;
  const int ch = (height + 1) / 2;
  Frame f;
  YuvImage& im = f.image;
  im.format = format;
  im.width = width;
  im.height = height;
  size_t total = 0;
  switch (format) {
    case YuvFormat::kNV12:
      // U and V bytes alternate in one plane, so a chroma row needs 2 * cw bytes, one more than an
      // odd width: width 3 takes 4 bytes before the padding.
      im.yStride = 2 * cw + pad;
      im.uvStride = im.yStride;
      total = static_cast<size_t>(im.yStride) * (height + ch);
      break;
    case YuvFormat::kI420:
      // Each plane gets the padding in full, so the chroma stride is not half the luma stride:
      // width 17 with pad 3 gives 20 and 12.
      im.yStride = width + pad;
      im.uvStride = cw + pad;
      total = static_cast<size_t>(im.yStride) * height + 2 * static_cast<size_t>(im.uvStride) * ch;
      break;
    case YuvFormat::kYUY2:
      // Two pixels share the four bytes Y0 U Y1 V, and an odd width still takes a whole group:
      // width 3 takes 8 bytes.
      im.yStride = 4 * cw + pad;
      total = static_cast<size_t>(im.yStride) * height;
      break;
  }
  f.bytes.resize(total);
  for (uint8_t& b : f.bytes) b = static_cast<uint8_t>(random());
  // Taken only after the resize, which allocates the storage the plane pointers refer to.
  const uint8_t* data = f.bytes.data();
  im.y = data;
  switch (format) {
    case YuvFormat::kNV12:
      im.u = data + static_cast<size_t>(im.yStride) * height;
      im.v = im.u + 1;
      break;
    case YuvFormat::kI420:
      im.u = data + static_cast<size_t>(im.yStride) * height;
      im.v = im.u + static_cast<size_t>(im.uvStride) * ch;
      break;
    case YuvFormat::kYUY2:
      // All three components lie in the same rows, at offsets 0, 1 and 3 of each group, which is
      // why the chroma stride has to equal the luma stride.
      im.u = data + 1;
      im.v = data + 3;
      im.uvStride = im.yStride;
      break;
  }
  return f;
}

TEST(YuvToBgra, TheFastPathGivesTheFormulaForEverySampleValue) {
  // YUY2 gives each pair of pixels its own chroma: rows of 256 pairs with U = 0..255,
  // Y0 = the row's luma and Y1 its mirror, one frame per V.
  constexpr int kWidth = 512;
  constexpr int kHeight = 256;
  std::vector<uint8_t> bytes(static_cast<size_t>(kWidth) * 2 * kHeight);
  // The pointers stay good for the whole test because `bytes` is refilled in place and never
  // resized.
  YuvImage im{YuvFormat::kYUY2, kWidth, kHeight, bytes.data(), bytes.data() + 1, bytes.data() + 3, kWidth * 2,
              kWidth * 2};
  Bitmap32 out;
  for (YuvMatrix matrix : {YuvMatrix::kBt601, YuvMatrix::kBt709}) {
    for (int v = 0; v < 256; ++v) {
      for (int y = 0; y < kHeight; ++y) {
        uint8_t* row = bytes.data() + static_cast<size_t>(y) * kWidth * 2;
        for (int u = 0; u < 256; ++u) {
          row[u * 4 + 0] = static_cast<uint8_t>(y);
          row[u * 4 + 1] = static_cast<uint8_t>(u);
          // 255 - y never equals y, so the two pixels of a pair always differ in luma and a
          // converter that swapped them would be noticed.
          row[u * 4 + 2] = static_cast<uint8_t>(255 - y);
          row[u * 4 + 3] = static_cast<uint8_t>(v);
        }
      }
      ConvertYuv(im, matrix, out);
      for (int y = 0; y < kHeight; ++y) {
        for (int u = 0; u < 256; ++u) {
          const auto uu = static_cast<uint8_t>(u), vv = static_cast<uint8_t>(v);
          if (out.At(2 * u, y) != YuvToPixel(static_cast<uint8_t>(y), uu, vv, matrix) ||
              out.At(2 * u + 1, y) != YuvToPixel(static_cast<uint8_t>(255 - y), uu, vv, matrix)) {
            // FAIL leaves the test at the first mismatch. A wrong formula would otherwise print up
            // to 2 * 256 * 65,536 messages, one per pair of pixels.
            FAIL() << "y " << y << " u " << u << " v " << v;
          }
        }
      }
    }
  }
}

TEST(YuvToBgra, TheFastPathMatchesTheReferenceInEveryLayout) {
  // Odd widths leave a last pixel with half a chroma pair, odd heights a last row with half a
  // chroma row, and 1x1 has nothing else. Pads such as 1 and 3 put later rows at odd addresses and
  // show any code that takes the stride for the width.
  const struct {
    int width, height, pad;
  } sizes[] = {{1, 1, 0}, {2, 2, 0}, {3, 5, 1}, {17, 9, 3}, {322, 242, 2}, {64, 48, 16}, {7, 1, 0}, {1, 7, 5}};
  uint32_t seed = 1;
  for (YuvFormat format : {YuvFormat::kNV12, YuvFormat::kI420, YuvFormat::kYUY2}) {
    for (const auto& s : sizes) {
      for (YuvMatrix matrix : {YuvMatrix::kBt601, YuvMatrix::kBt709}) {
        // Each combination of layout, size and matrix has a seed of its own, 1 to 48, so the
        // samples differ between cases but not between runs.
        const Frame f = RandomFrame(format, s.width, s.height, s.pad, seed++);
        Bitmap32 fast, reference;
        ConvertYuv(f.image, matrix, fast);
        ConvertYuvReference(f.image, matrix, reference);
        EXPECT_EQ(fast.Width(), s.width);
        EXPECT_EQ(fast.Height(), s.height);
        EXPECT_TRUE(fast == reference) << "format " << static_cast<int>(format) << " " << s.width << "x" << s.height
                                       << " pad " << s.pad;
      }
    }
  }
}

TEST(YuvToBgra, TheFormulaGivesTheColoursOfTheStudioRangeWithinOneStep) {
  // Luma runs from 16 to 235 and 128 is neutral chroma, so Y 126 gives (126 - 16) * 255 / 219 =
  // 128.08, the grey 128.
  const struct {
    uint8_t y, u, v;
    YuvMatrix matrix;
    Pixel32 expected;
  } cases[] = {
      {16, 128, 128, YuvMatrix::kBt601, MakePixel(0, 0, 0)},
      {235, 128, 128, YuvMatrix::kBt601, MakePixel(255, 255, 255)},
      {126, 128, 128, YuvMatrix::kBt709, MakePixel(128, 128, 128)},
      {0, 128, 128, YuvMatrix::kBt601, MakePixel(0, 0, 0)},        // below black clamps
      {255, 128, 128, YuvMatrix::kBt601, MakePixel(255, 255, 255)},  // above white clamps
      {81, 90, 240, YuvMatrix::kBt601, MakePixel(255, 0, 0)},       // red, as encoders write it
      {145, 54, 34, YuvMatrix::kBt601, MakePixel(0, 255, 1)},
      {41, 240, 110, YuvMatrix::kBt601, MakePixel(0, 0, 255)},
      {63, 102, 240, YuvMatrix::kBt709, MakePixel(255, 0, 0)},
      {173, 42, 26, YuvMatrix::kBt709, MakePixel(0, 255, 0)},
      {32, 240, 118, YuvMatrix::kBt709, MakePixel(0, 0, 255)},
  };
  // The samples are whole numbers, so a pure colour rarely converts back exactly; one step per
  // channel allows for that rounding.
  const auto near = [](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)) <= 1; };
  for (const auto& c : cases) {
    const Pixel32 got = YuvToPixel(c.y, c.u, c.v, c.matrix);
    EXPECT_TRUE(near(PixelRed(got), PixelRed(c.expected)) && near(PixelGreen(got), PixelGreen(c.expected)) &&
                near(PixelBlue(got), PixelBlue(c.expected)))
        << int(c.y) << " " << int(c.u) << " " << int(c.v) << ": " << int(PixelRed(got)) << " " << int(PixelGreen(got))
        << " " << int(PixelBlue(got));
  }
}

TEST(YuvToBgra, HighDefinitionFramesDefaultToTheirOwnMatrix) {
  // These four values pin the change of matrix to somewhere above 576 and no later than 720;
  // nothing here fixes the exact point.
  EXPECT_EQ(DefaultYuvMatrix(480), YuvMatrix::kBt601);
  EXPECT_EQ(DefaultYuvMatrix(576), YuvMatrix::kBt601);
  EXPECT_EQ(DefaultYuvMatrix(720), YuvMatrix::kBt709);
  EXPECT_EQ(DefaultYuvMatrix(1080), YuvMatrix::kBt709);
}

TEST(YuvFrame, PlanesOfTheBuffersDecodersHandOver) {
  // Sizes as Wine's decoders deliver them (rows padded to four bytes, the
  // planes as if the height were even), as packed buffers, and 16-byte rows.
  const struct {
    YuvFormat format;
    int width, height;
    size_t length;
    int yStride, uvStride;
    size_t uOffset, vOffset;
  } cases[] = {
      {YuvFormat::kNV12, 322, 242, 117612, 324, 324, 324 * 242, 324 * 242 + 1},
      {YuvFormat::kI420, 322, 242, 118096, 324, 164, 324 * 242, 324 * 242 + 164 * 121},
      {YuvFormat::kYUY2, 322, 242, 155848, 644, 644, 1, 3},
      {YuvFormat::kNV12, 1, 1, 12, 4, 4, 8, 9},
      {YuvFormat::kI420, 1, 1, 16, 4, 4, 8, 12},
      {YuvFormat::kYUY2, 1, 1, 4, 4, 4, 1, 3},
      {YuvFormat::kI420, 320, 240, 115200, 320, 160, 76800, 76800 + 19200},
      {YuvFormat::kNV12, 1920, 1080, 3110400, 1920, 1920, 1920 * 1080, 1920 * 1080 + 1},
      {YuvFormat::kI420, 100, 10, 1120 + 2 * 56 * 5, 112, 56, 1120, 1120 + 280},
      {YuvFormat::kI420, 100, 10, 1500, 100, 50, 1000, 1250},
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> buffer(c.length);
    const auto image = LayoutYuvFrame(c.format, c.width, c.height, buffer.data(), buffer.size());
    ASSERT_TRUE(image) << c.width << "x" << c.height << " " << c.length;
    EXPECT_EQ(image->yStride, c.yStride) << c.length;
    EXPECT_EQ(image->uvStride, c.uvStride) << c.length;
    EXPECT_EQ(image->y, buffer.data());
    // Compared as offsets from the buffer's start, since its address changes from case to case.
    EXPECT_EQ(static_cast<size_t>(image->u - buffer.data()), c.uOffset) << c.length;
    EXPECT_EQ(static_cast<size_t>(image->v - buffer.data()), c.vOffset) << c.length;
  }
}

TEST(YuvFrame, AGivenPitchLaysThePlanesAndShortBuffersAreRefused) {
  // Exactly an NV12 picture of 1088 rows at pitch 1024: the luma plane and half as much again for
  // chroma, with no byte to spare.
  std::vector<uint8_t> buffer(1024 * 1088 * 3 / 2);
  const auto pitched = LayoutYuvFrame(YuvFormat::kNV12, 1000, 1088, buffer.data(), buffer.size(), 1024);
  ASSERT_TRUE(pitched);
  EXPECT_EQ(pitched->yStride, 1024);
  EXPECT_EQ(pitched->u, buffer.data() + 1024 * 1088);
  // A pitch narrower than the picture, or a buffer too short for it.
  EXPECT_FALSE(LayoutYuvFrame(YuvFormat::kNV12, 1000, 1088, buffer.data(), buffer.size(), 900));
  // One byte less than the 1024 pitch needs, so the bound is tested at its edge.
  EXPECT_FALSE(LayoutYuvFrame(YuvFormat::kNV12, 1024, 1088, buffer.data(), buffer.size() - 1, 1024));
  // A header that claims far more than the buffer holds.
  EXPECT_FALSE(LayoutYuvFrame(YuvFormat::kI420, 8000, 8000, buffer.data(), buffer.size()));
  EXPECT_FALSE(LayoutYuvFrame(YuvFormat::kYUY2, 320, 240, buffer.data(), 320 * 2 * 240 - 1));
  EXPECT_FALSE(LayoutYuvFrame(YuvFormat::kI420, 0, 240, buffer.data(), buffer.size()));
  // This picture would need only 60,000 bytes packed, which the buffer has many times over, so the
  // refusal comes from the width itself.
  EXPECT_FALSE(LayoutYuvFrame(YuvFormat::kI420, 20000, 2, buffer.data(), buffer.size()));
  // Six bytes are just what a packed 2x2 picture takes, which leaves the null pointer as the only
  // reason to refuse.
  EXPECT_FALSE(LayoutYuvFrame(YuvFormat::kI420, 2, 2, nullptr, 6));
  // More than any known layout: packed rows.
  const auto larger = LayoutYuvFrame(YuvFormat::kI420, 2, 2, buffer.data(), 100);
  // The packed picture uses 4 + 1 + 1 = 6 of the 100 bytes; a surplus is no reason to refuse a
  // buffer.
  ASSERT_TRUE(larger);
  EXPECT_EQ(larger->yStride, 2);
  EXPECT_EQ(larger->uvStride, 1);
}

}  // namespace
}  // namespace gd
