#include "draw/bitmap32.h"

#include <gtest/gtest.h>

#include <vector>

#include "draw/tests/print_bitmap.h"

namespace gd {
namespace {

TEST(Bitmap32, CopyRectClipsOnBothSides) {
  Bitmap32 src(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) src.Set(x, y, static_cast<Pixel32>(10 * y + x));
  Bitmap32 dst(3, 3, 0xFFFFFFFF);

  // Source rectangle hanging off the source's top-left, target off the target's right.
  dst.CopyRect(1, 0, src, {-1, -1, 3, 3});
  // (-1,-1) lands at (1,0): src(0,0) at (2,1), src(1,1) outside.
  EXPECT_EQ(dst.At(0, 0), 0xFFFFFFFFu);
  EXPECT_EQ(dst.At(1, 0), 0xFFFFFFFFu);
  EXPECT_EQ(dst.At(2, 1), 0u);
  EXPECT_EQ(dst.At(2, 2), 10u);
  EXPECT_EQ(dst.At(1, 2), 0xFFFFFFFFu);
}

TEST(Bitmap32, OverlappingSelfCopyMovesDown) {
  Bitmap32 b(1, 4);
  for (int y = 0; y < 4; ++y) b.Set(0, y, static_cast<Pixel32>(y));
  b.CopyRect(0, 1, b, {0, 0, 1, 3});
  EXPECT_EQ(b.At(0, 0), 0u);
  EXPECT_EQ(b.At(0, 1), 0u);
  EXPECT_EQ(b.At(0, 2), 1u);
  EXPECT_EQ(b.At(0, 3), 2u);
}

TEST(Bitmap32, FillAndDegenerateSizes) {
  Bitmap32 b(5, 2);
  b.FillRect({3, -4, 10, 1}, MakePixel(1, 2, 3));
  EXPECT_EQ(b.At(4, 0), MakePixel(1, 2, 3));
  EXPECT_EQ(b.At(2, 0), 0u);
  EXPECT_EQ(b.At(4, 1), 0u);
  EXPECT_TRUE(Bitmap32(-3, 7).Empty());
  EXPECT_TRUE(Bitmap32(0, 7).Empty());
}

}  // namespace
}  // namespace gd

namespace gd {
namespace {

Bitmap32 Row(std::initializer_list<Pixel32> pixels) {
  Bitmap32 b(static_cast<int>(pixels.size()), 1);
  int x = 0;
  for (Pixel32 p : pixels) b.Set(x++, 0, p);
  return b;
}

TEST(BlendPixel, FollowsGraphics32Rounding) {
  const Pixel32 red_half = MakePixel(255, 0, 0, 128);
  const Pixel32 blue = MakePixel(0, 0, 255, 255);
  // a = 128: red round(128 * 255 / 255) = 128, blue round(127 * 255 / 255) = 127.
  EXPECT_EQ(BlendPixel(red_half, blue), MakePixel(128, 0, 127, 255));
  // Background alpha stays for partial coverage...
  EXPECT_EQ(PixelAlpha(BlendPixel(red_half, MakePixel(0, 0, 0, 0))), 0);
  // ...and full coverage copies the source, alpha included.
  EXPECT_EQ(BlendPixel(MakePixel(1, 2, 3, 255), MakePixel(9, 9, 9, 0)), MakePixel(1, 2, 3, 255));
  // The master alpha multiplies the pixel's alpha.
  EXPECT_EQ(BlendPixel(MakePixel(255, 255, 255, 255), blue, 0), blue);
  EXPECT_EQ(BlendPixel(MakePixel(255, 255, 255, 255), MakePixel(0, 0, 0, 255), 51), MakePixel(51, 51, 51, 255));
  EXPECT_EQ(BlendPixel(MakePixel(255, 255, 255, 128), MakePixel(0, 0, 0, 255), 128), MakePixel(64, 64, 64, 255));
  EXPECT_EQ(BlendPixel(MakePixel(200, 100, 50, 0), blue), blue);
}

TEST(Bitmap32, DrawOpaqueCopiesAlphaAndIgnoresMaster) {
  Bitmap32 dst(3, 1, MakePixel(0, 0, 0, 255));
  Bitmap32 src = Row({MakePixel(10, 20, 30, 0), MakePixel(40, 50, 60, 7)});
  src.SetMasterAlpha(0);
  dst.Draw(1, 0, src);
  EXPECT_EQ(dst.At(0, 0), MakePixel(0, 0, 0, 255));
  EXPECT_EQ(dst.At(1, 0), MakePixel(10, 20, 30, 0));
  EXPECT_EQ(dst.At(2, 0), MakePixel(40, 50, 60, 7));
}

TEST(Bitmap32, DrawBlendUsesPixelAlphaTimesMaster) {
  Bitmap32 dst(4, 2, MakePixel(0, 0, 0, 255));
  Bitmap32 src(2, 2, MakePixel(255, 255, 255, 255));
  src.Set(1, 1, MakePixel(255, 255, 255, 0));
  src.SetMode(DrawMode::kBlend);
  src.SetMasterAlpha(102);
  dst.Draw(3, 0, src);  // only column 3 visible
  EXPECT_EQ(dst.At(3, 0), MakePixel(102, 102, 102, 255));
  EXPECT_EQ(dst.At(3, 1), MakePixel(102, 102, 102, 255));
  EXPECT_EQ(dst.At(2, 0), MakePixel(0, 0, 0, 255));
  dst.Draw(0, 0, src);
  EXPECT_EQ(dst.At(1, 1), MakePixel(0, 0, 0, 255));  // transparent pixel
  src.SetMasterAlpha(255);
  dst.Draw(0, 0, src);
  EXPECT_EQ(dst.At(0, 0), MakePixel(255, 255, 255, 255));
}

TEST(Bitmap32, SetAlphaKeepsColours) {
  Bitmap32 b = Row({MakePixel(1, 2, 3, 0), MakePixel(4, 5, 6, 77)});
  b.SetAlpha(255);
  EXPECT_EQ(b.At(0, 0), MakePixel(1, 2, 3, 255));
  EXPECT_EQ(b.At(1, 0), MakePixel(4, 5, 6, 255));
}

TEST(Bitmap32, NearestScalingRepeatsPixels) {
  Bitmap32 src = Row({1, 2, 3});
  Bitmap32 dst(6, 2, 0);
  dst.DrawScaled({0, 0, 6, 2}, src);
  for (int y = 0; y < 2; ++y) {
    EXPECT_EQ(dst.At(0, y), 1u);
    EXPECT_EQ(dst.At(1, y), 1u);
    EXPECT_EQ(dst.At(2, y), 2u);
    EXPECT_EQ(dst.At(3, y), 2u);
    EXPECT_EQ(dst.At(4, y), 3u);
    EXPECT_EQ(dst.At(5, y), 3u);
  }
  // Down by three: each target pixel takes the source pixel under its centre.
  Bitmap32 wide = Row({10, 11, 12, 13, 14, 15});
  Bitmap32 two(2, 1, 0);
  two.DrawScaled(two.Bounds(), wide);
  EXPECT_EQ(two.At(0, 0), 11u);
  EXPECT_EQ(two.At(1, 0), 14u);
}

TEST(Bitmap32, BilinearScalingInterpolatesBetweenCentres) {
  Bitmap32 src = Row({MakePixel(0, 0, 0, 255), MakePixel(255, 255, 255, 255)});
  src.SetFilter(ScaleFilter::kLinear);
  Bitmap32 dst(4, 1, 0);
  dst.DrawScaled(dst.Bounds(), src);
  // Centres at source x = -0.25, 0.25, 0.75, 1.25: clamped at both ends.
  EXPECT_EQ(dst.At(0, 0), MakePixel(0, 0, 0, 255));
  EXPECT_EQ(dst.At(1, 0), MakePixel(64, 64, 64, 255));
  EXPECT_EQ(dst.At(2, 0), MakePixel(191, 191, 191, 255));
  EXPECT_EQ(dst.At(3, 0), MakePixel(255, 255, 255, 255));
}

TEST(Bitmap32, BilinearStaysInsideTheSourceRectangle) {
  // Drawing the left half of a picture must not pull in its right half.
  Bitmap32 src(4, 1, MakePixel(0, 0, 0, 255));
  src.Set(2, 0, MakePixel(255, 255, 255, 255));
  src.Set(3, 0, MakePixel(255, 255, 255, 255));
  src.SetFilter(ScaleFilter::kLinear);
  Bitmap32 dst(8, 1, 0);
  dst.DrawScaled({0, 0, 8, 1}, src, {0, 0, 2, 1});
  for (int x = 0; x < 8; ++x) EXPECT_EQ(dst.At(x, 0), MakePixel(0, 0, 0, 255)) << x;
}

TEST(Bitmap32, ScaledDrawingPartlyOffTheTarget) {
  Bitmap32 src(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) src.Set(x, y, static_cast<Pixel32>(10 * y + x));
  Bitmap32 dst(4, 4, 0xEEEEEEEE);
  // Twice the size, hanging 2 pixels off the top-left: the scale is that of the
  // whole 8 x 8 rectangle, of which the target shows the middle part.
  dst.DrawScaled({-2, -2, 6, 6}, src);
  EXPECT_EQ(dst.At(0, 0), 11u);
  EXPECT_EQ(dst.At(1, 0), 11u);
  EXPECT_EQ(dst.At(2, 0), 12u);
  EXPECT_EQ(dst.At(3, 3), 22u);
  // Wholly off the target: nothing changes.
  Bitmap32 before = dst;
  dst.DrawScaled({10, 0, 20, 4}, src);
  EXPECT_EQ(dst, before);
}

TEST(Bitmap32, ScaledSourceOutsideThePictureLeavesTargetAlone) {
  Bitmap32 src(2, 1, 5);
  Bitmap32 dst(4, 1, 9);
  dst.DrawScaled({0, 0, 4, 1}, src, {-2, 0, 2, 1});  // left half of `from` lies outside src
  EXPECT_EQ(dst.At(0, 0), 9u);
  EXPECT_EQ(dst.At(1, 0), 9u);
  EXPECT_EQ(dst.At(2, 0), 5u);
  EXPECT_EQ(dst.At(3, 0), 5u);
}

TEST(Bitmap32, ScaledBlendUsesMasterAlpha) {
  Bitmap32 src(1, 1, MakePixel(255, 255, 255, 255));
  src.SetMode(DrawMode::kBlend);
  src.SetMasterAlpha(51);
  Bitmap32 dst(3, 3, MakePixel(0, 0, 0, 255));
  dst.DrawScaled({0, 0, 3, 3}, src);
  EXPECT_EQ(dst.At(1, 1), MakePixel(51, 51, 51, 255));
}

TEST(Bitmap32, EmptyOrReversedRectanglesDrawNothing) {
  Bitmap32 src(2, 2, 1);
  Bitmap32 dst(4, 4, 0);
  dst.DrawScaled({3, 0, 1, 4}, src);
  dst.DrawScaled({0, 0, 0, 4}, src);
  dst.DrawScaled({0, 0, 4, 4}, src, {1, 1, 1, 2});
  dst.DrawScaled({0, 0, 4, 4}, Bitmap32());
  EXPECT_EQ(dst, Bitmap32(4, 4, 0));
}

TEST(Bitmap32, StretchCopySmearsOneColumn) {
  Bitmap32 src(4, 2);
  src.Set(2, 0, 7);
  src.Set(2, 1, 8);
  src.SetMode(DrawMode::kBlend);  // the canvas copy ignores the draw mode
  Bitmap32 dst(10, 4, 0);
  dst.StretchCopy({3, 0, 10, 4}, src, {2, 0, 3, 2});
  for (int x = 3; x < 10; ++x) {
    EXPECT_EQ(dst.At(x, 0), 7u);
    EXPECT_EQ(dst.At(x, 1), 7u);
    EXPECT_EQ(dst.At(x, 2), 8u);
    EXPECT_EQ(dst.At(x, 3), 8u);
  }
  EXPECT_EQ(dst.At(2, 0), 0u);
}

TEST(Bitmap32, StretchCopySamplesAtTheTargetPixelsLeadingEdge) {
  // A 4x1 row of 0..3 copied into rectangles of other widths: the source column
  // of target column t is t * 4 / width rounded down (never the centre sample).
  Bitmap32 src(4, 1);
  for (int x = 0; x < 4; ++x) src.Set(x, 0, static_cast<Pixel32>(x));
  struct Case {
    Rect to;
    std::vector<Pixel32> row;  // the target row 0, 9 where nothing is drawn
  };
  const Case cases[] = {
      {{0, 0, 2, 1}, {0, 2, 9, 9, 9, 9}},
      {{0, 0, 3, 1}, {0, 1, 2, 9, 9, 9}},
      {{1, 0, 7, 1}, {9, 0, 0, 1, 2, 2}},        // 6 wide, cut at the right edge
      {{-2, 0, 6, 1}, {1, 1, 2, 2, 3, 3}},       // 8 wide, starting off the picture
      {{0, 0, 6, 1}, {0, 0, 1, 2, 2, 3}},
  };
  for (const Case& c : cases) {
    Bitmap32 dst(6, 1, 9);
    dst.StretchCopy(c.to, src, src.Bounds());
    std::vector<Pixel32> row(dst.Row(0), dst.Row(0) + 6);
    EXPECT_EQ(row, c.row) << c.to.left << ".." << c.to.right;
  }
  // A source rectangle reaching beyond the source leaves those target pixels alone.
  Bitmap32 dst(4, 1, 9);
  dst.StretchCopy({0, 0, 4, 1}, src, {2, 0, 6, 1});
  EXPECT_EQ(std::vector<Pixel32>(dst.Row(0), dst.Row(0) + 4), (std::vector<Pixel32>{2, 3, 9, 9}));
}

TEST(Bitmap32, SettingsAreCopiedButNotCompared) {
  Bitmap32 a(2, 2, 3);
  a.SetFilter(ScaleFilter::kLinear);
  a.SetMode(DrawMode::kBlend);
  a.SetMasterAlpha(9);
  const Bitmap32 b = a;
  EXPECT_EQ(b.Filter(), ScaleFilter::kLinear);
  EXPECT_EQ(b.Mode(), DrawMode::kBlend);
  EXPECT_EQ(b.MasterAlpha(), 9);
  EXPECT_EQ(a, Bitmap32(2, 2, 3));
}

}  // namespace
}  // namespace gd

namespace gd {
namespace {

// The fast blend against the rule written out channel by channel, for all alphas.
TEST(BlendPixel, MatchesTheChannelFormulaEverywhere) {
  auto div255 = [](uint32_t x) { return (x * 2 + 255) / 510; };  // round(x / 255)
  for (uint32_t alpha = 0; alpha < 256; alpha += 5) {
    for (uint32_t master : {255u, 254u, 128u, 77u, 1u}) {
      for (uint32_t v = 0; v < 256; v += 3) {
        const Pixel32 f = MakePixel(static_cast<uint8_t>(v), static_cast<uint8_t>(255 - v), static_cast<uint8_t>(v / 2),
                                    static_cast<uint8_t>(alpha));
        const Pixel32 b = MakePixel(static_cast<uint8_t>(255 - v / 3), static_cast<uint8_t>(v), 200, 99);
        const uint32_t a = div255(alpha * master);
        Pixel32 expected;
        if (a == 0) {
          expected = b;
        } else if (a == 255) {
          expected = f;
        } else {
          auto ch = [&](uint8_t fc, uint8_t bc) { return static_cast<uint8_t>(div255(a * fc) + div255((255 - a) * bc)); };
          expected = MakePixel(ch(PixelRed(f), PixelRed(b)), ch(PixelGreen(f), PixelGreen(b)),
                               ch(PixelBlue(f), PixelBlue(b)), PixelAlpha(b));
        }
        ASSERT_EQ(BlendPixel(f, b, static_cast<uint8_t>(master)), expected) << alpha << " " << master << " " << v;
      }
    }
  }
}

}  // namespace
}  // namespace gd
