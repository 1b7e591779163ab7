/*
 * Checks the two operations that change a bitmap in place, AdjustImage and ApplyMask, on pictures
 * small enough to work out by hand. AdjustImage takes a set of flags for mirroring, flipping and
 * greying. ApplyMask stretches a mask over the picture and writes the mask's blue channel into the
 * picture's alpha.
 */
#include "draw/adjust.h"

#include <gtest/gtest.h>

#include "draw/tests/print_bitmap.h"

namespace gd {
namespace {

// The expected greys fit 0.1 red + 0.6 green + 0.3 blue, with exact halves going to the even
// neighbour: blue 255 gives 76.5, hence 76 and not 77.
TEST(AdjustImage, GreyscaleWeightsAndRounding) {
  EXPECT_EQ(GreyOf(MakePixel(255, 0, 0)), 26);   // 25.5 to even
  EXPECT_EQ(GreyOf(MakePixel(0, 0, 255)), 76);   // 76.5 to even
  EXPECT_EQ(GreyOf(MakePixel(0, 255, 0)), 153);
  EXPECT_EQ(GreyOf(MakePixel(255, 255, 255)), 255);
  EXPECT_EQ(GreyOf(MakePixel(5, 0, 0)), 0);      // 0.5 to even
  EXPECT_EQ(GreyOf(MakePixel(15, 0, 0)), 2);     // 1.5 to even
  EXPECT_EQ(GreyOf(MakePixel(6, 0, 0)), 1);      // 0.6
  EXPECT_EQ(GreyOf(MakePixel(0, 0, 1)), 0);      // 0.3
  Bitmap32 b(2, 1);
  b.Set(0, 0, MakePixel(255, 0, 0, 255));
  b.Set(1, 0, MakePixel(0, 0, 255, 255));
  AdjustImage(b, kGreyscale);
  // Greying also sets alpha to 0, though both pixels went in with 255.
  EXPECT_EQ(b.At(0, 0), MakePixel(26, 26, 26, 0));
  EXPECT_EQ(b.At(1, 0), MakePixel(76, 76, 76, 0));
}

// Each value spells its own coordinates as digits, so 23 is the pixel from row 2, column 3. This
// stays unique up to ten columns.
Bitmap32 Numbered(int w, int h) {
  Bitmap32 b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.Set(x, y, static_cast<Pixel32>(10 * y + x));
  return b;
}

TEST(AdjustImage, MirrorAndFlip) {
  Bitmap32 b = Numbered(3, 3);
  AdjustImage(b, kMirror);
  EXPECT_EQ(b.At(0, 0), 2u);
  EXPECT_EQ(b.At(2, 1), 10u);
  b = Numbered(3, 3);
  AdjustImage(b, kFlip);
  EXPECT_EQ(b.At(0, 0), 20u);
  EXPECT_EQ(b.At(1, 1), 11u);
  b = Numbered(4, 3);
  AdjustImage(b, kMirror | kFlip);
  EXPECT_EQ(b.At(0, 0), 23u);
  EXPECT_EQ(b.At(3, 2), 0u);
  b = Numbered(4, 3);
  AdjustImage(b, 0);
  EXPECT_EQ(b, Numbered(4, 3));
}

TEST(AdjustImage, GreyscaleComesAfterMirroring) {
  Bitmap32 b(2, 1);
  b.Set(0, 0, MakePixel(255, 0, 0, 255));
  b.Set(1, 0, MakePixel(0, 0, 255, 255));
  AdjustImage(b, kMirror | kGreyscale);
  EXPECT_EQ(b.At(0, 0), MakePixel(76, 76, 76, 0));
  EXPECT_EQ(b.At(1, 0), MakePixel(26, 26, 26, 0));
}

TEST(ApplyMask, BlueOfTheScaledMaskBecomesAlpha) {
  Bitmap32 picture(4, 2, MakePixel(10, 20, 30, 255));
  Bitmap32 mask(2, 1);
  mask.Set(0, 0, MakePixel(255, 255, 255));
  mask.Set(1, 0, MakePixel(0, 0, 0));
  ApplyMask(picture, &mask);
  for (int y = 0; y < 2; ++y) {
    EXPECT_EQ(picture.At(0, y), MakePixel(10, 20, 30, 255));
    EXPECT_EQ(picture.At(1, y), MakePixel(10, 20, 30, 255));
    EXPECT_EQ(picture.At(2, y), MakePixel(10, 20, 30, 0));
    EXPECT_EQ(picture.At(3, y), MakePixel(10, 20, 30, 0));
  }
  // Only the blue channel counts.
  Bitmap32 one(1, 1, MakePixel(1, 2, 3, 4));
  // The old alpha of 4 is replaced by 77, not multiplied with it.
  Bitmap32 tinted(1, 1, MakePixel(255, 255, 77));
  ApplyMask(one, &tinted);
  EXPECT_EQ(one.At(0, 0), MakePixel(1, 2, 3, 77));
}

TEST(ApplyMask, LinearMaskGivesSoftEdges) {
  Bitmap32 picture(4, 1, MakePixel(0, 0, 0, 255));
  Bitmap32 mask(2, 1);
  mask.Set(0, 0, MakePixel(255, 255, 255));
  mask.Set(1, 0, MakePixel(0, 0, 0));
  // The mask's own filter governs the stretch. Target centres fall at mask x = -0.25, 0.25, 0.75
  // and 1.25, so blue is 255, 191.25, 63.75 and 0, clamped at both ends.
  mask.SetFilter(ScaleFilter::kLinear);
  ApplyMask(picture, &mask);
  EXPECT_EQ(PixelAlpha(picture.At(0, 0)), 255);
  EXPECT_EQ(PixelAlpha(picture.At(1, 0)), 191);
  EXPECT_EQ(PixelAlpha(picture.At(2, 0)), 64);
  EXPECT_EQ(PixelAlpha(picture.At(3, 0)), 0);
}

TEST(ApplyMask, WithoutAMaskNothingChanges) {
  Bitmap32 picture(3, 3, MakePixel(1, 2, 3, 4));
  ApplyMask(picture, nullptr);
  Bitmap32 empty;
  ApplyMask(picture, &empty);
  EXPECT_EQ(picture, Bitmap32(3, 3, MakePixel(1, 2, 3, 4)));
}

}  // namespace
}  // namespace gd
