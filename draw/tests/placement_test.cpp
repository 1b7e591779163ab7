#include "draw/placement.h"

#include <gtest/gtest.h>

#include "draw/tests/print_bitmap.h"

namespace gd {
namespace {

TEST(GetPlacedRect, SevenPositionsWithSpacings) {
  // A 60 x 16 block on 800 x 600 with spacings 20, 20.
  const Rect expected[] = {{20, 20, 80, 36},    {720, 20, 780, 36},   {390, 20, 450, 36},   {20, 564, 80, 580},
                           {720, 564, 780, 580}, {390, 564, 450, 580}, {390, 312, 450, 328}};
  for (int pos = 0; pos <= 6; ++pos) EXPECT_EQ(GetPlacedRect(800, 600, 60, 16, pos, 20, 20), expected[pos]) << pos;
  // The spacings are separate.
  EXPECT_EQ(GetPlacedRect(800, 600, 60, 16, kBottomRight, 20, 7), (Rect{720, 577, 780, 593}));
  EXPECT_EQ(GetPlacedRect(800, 600, 60, 16, kTopLeft, 3, 9), (Rect{3, 9, 63, 25}));
}

TEST(GetPlacedRect, CentreAndItsSpacings) {
  EXPECT_EQ(GetPlacedRect(800, 600, 60, 16, kScreenCenter, 0, 0), (Rect{370, 292, 430, 308}));
  EXPECT_EQ(GetPlacedRect(800, 600, 60, 16, kScreenCenter, 5, -8), (Rect{375, 284, 435, 300}));
  // Unknown positions centre too.
  EXPECT_EQ(GetPlacedRect(800, 600, 60, 16, 9, 0, 0), (Rect{370, 292, 430, 308}));
  // Halves truncate toward zero, also when the picture is larger than the target.
  EXPECT_EQ(GetPlacedRect(101, 100, 10, 10, kTopCenter, 0, 0).left, 45);
  EXPECT_EQ(GetPlacedRect(100, 100, 151, 10, kTopCenter, 0, 0).left, -25);
}

TEST(GetPlacedRect, NegativeSpacingsGoBeyondTheEdge) {
  EXPECT_EQ(GetPlacedRect(800, 600, 60, 16, kTopLeft, -10, -5), (Rect{-10, -5, 50, 11}));
  EXPECT_EQ(GetPlacedRect(800, 600, 60, 16, kBottomRight, -100, -30), (Rect{840, 614, 900, 630}));
}

TEST(DrawPlaced, BlendsByAlphaAndDrawsOnlyTheVisiblePart) {
  Bitmap32 target(10, 6, MakePixel(0, 0, 0));
  Bitmap32 logo(4, 2, MakePixel(200, 100, 50, 255));
  logo.Set(1, 0, MakePixel(255, 255, 255, 0));  // transparent
  logo.Set(2, 0, MakePixel(255, 255, 255, 51));
  DrawPlaced(target, logo, kBottomRight, -2, 0);  // two columns off the right edge
  EXPECT_EQ(logo.Mode(), DrawMode::kOpaque);  // left as it is: another thread may draw it too
  EXPECT_EQ(target.At(8, 4), MakePixel(200, 100, 50));
  EXPECT_EQ(target.At(9, 4), MakePixel(0, 0, 0));
  EXPECT_EQ(target.At(7, 4), MakePixel(0, 0, 0));
  EXPECT_EQ(target.At(9, 5), MakePixel(200, 100, 50));
  Bitmap32 corner(10, 6, MakePixel(0, 0, 0));
  DrawPlaced(corner, logo, kTopLeft, 0, 0);
  EXPECT_EQ(corner.At(1, 0), MakePixel(0, 0, 0));
  EXPECT_EQ(corner.At(2, 0), MakePixel(51, 51, 51));
}

}  // namespace
}  // namespace gd
