#include "trans/memory_canvas.h"

#include <gtest/gtest.h>

#include "trans/tests/test_pictures.h"

namespace gd {
namespace {

TEST(MemoryCanvas, EqualSizesCopyAndOtherSizesStretch) {
  Bitmap32 target(8, 4, 0);
  MemoryCanvas canvas(target);
  const Bitmap32 src = testing::MarkedPicture(4, 4, 9);
  canvas.Draw({0, 0, 2, 2}, src, {2, 2, 4, 4});
  EXPECT_EQ(target.At(1, 1), testing::Marked(3, 3, 9));
  // One column drawn out over four: each target column repeats it.
  canvas.Draw({4, 0, 8, 4}, src, {1, 0, 2, 4});
  for (int x = 4; x < 8; ++x) EXPECT_EQ(target.At(x, 3), testing::Marked(1, 3, 9)) << x;
  // Halving picks every other pixel; whatever falls outside the target is cut.
  canvas.Draw({-1, 2, 1, 4}, src, {0, 0, 4, 4});
  EXPECT_EQ(target.At(0, 3), testing::Marked(2, 2, 9));
  Bitmap32 part;
  canvas.Capture({4, 0, 6, 1}, part);
  EXPECT_EQ(part.Width(), 2);
  EXPECT_EQ(part.At(1, 0), testing::Marked(1, 0, 9));
}

}  // namespace
}  // namespace gd
