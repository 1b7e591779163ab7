#include "draw/bitmap32.h"

#include <gtest/gtest.h>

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
