// WIC decodes and stretches a picture onto the size asked for.
#include <gtest/gtest.h>

#include "builder/compile/wic_picture_loader.h"
#include "draw/bmp_encode.h"
#include "package/tests/temp_dir.h"
#include "win/com.h"

namespace gd {
namespace {

TEST(WicPictureLoader, StretchesThePictureOverTheWholeSize) {
  const win::ComScope com;
  testing::TempDir dir;
  // One red pixel on the left and one blue on the right, so each half of the stretched picture has
  // a known colour.
  Bitmap32 two(2, 1);
  two.Set(0, 0, MakePixel(255, 0, 0));
  two.Set(1, 0, MakePixel(0, 0, 255));
  testing::WriteAll(dir / "two.bmp", EncodeBmp24(two));

  const auto picture = WicPictureLoader().LoadStretched(dir / "two.bmp", 152, 112);
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->Width(), 152);
  ASSERT_EQ(picture->Height(), 112);
  // Both points lie near opposite corners, away from any blending in the middle. Keeping the 2:1
  // shape would give only 152 by 76, so row 106 also shows that the height is filled.
  EXPECT_EQ(picture->At(10, 5), MakePixel(255, 0, 0));
  EXPECT_EQ(picture->At(141, 106), MakePixel(0, 0, 255));
}

TEST(WicPictureLoader, UndecodableOrMissingFilesGiveNothing) {
  const win::ComScope com;
  testing::TempDir dir;
  // This file exists but holds no picture, while none.png is never created: both must give an
  // empty result.
  testing::WriteAll(dir / "bad.jpg", {1, 2, 3, 4});
  EXPECT_FALSE(WicPictureLoader().LoadStretched(dir / "bad.jpg", 152, 112));
  EXPECT_FALSE(WicPictureLoader().LoadStretched(dir / "none.png", 152, 112));
}

}  // namespace
}  // namespace gd
