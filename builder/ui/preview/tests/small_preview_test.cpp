// Thumbnails of camera photos come from their EXIF previews, upright and cut to
// the photo's aspect; photos without a usable preview are decoded instead.
#include "builder/ui/preview/small_preview.h"

#include <gtest/gtest.h>

#include <string>

#include "win/com.h"

namespace gd {
namespace {

std::string Fixture(const std::string& name) { return std::string(GD_FIXTURES) + "/" + name; }

bool Red(Pixel32 p) { return PixelRed(p) > 200 && PixelGreen(p) < 60 && PixelBlue(p) < 60; }
bool Blue(Pixel32 p) { return PixelBlue(p) > 200 && PixelRed(p) < 60 && PixelGreen(p) < 60; }
bool Green(Pixel32 p) { return PixelGreen(p) > 200 && PixelRed(p) < 60 && PixelBlue(p) < 60; }

TEST(Thumbnail, ACamerasPreviewGivesTheThumbnailUprightWithoutItsBarsForEveryWayItWasHeld) {
  const win::ComScope com;
  for (int orientation : {1, 3, 6, 8}) {
    SCOPED_TRACE(orientation);
    const auto t = RenderThumbnailPicture(Fixture("camera" + std::to_string(orientation) + ".jpg"), 72, 54);
    ASSERT_TRUE(t);
    ASSERT_EQ(t->Width(), 72);
    ASSERT_EQ(t->Height(), 54);
    // Red and blue: the preview's picture, not the green photo behind it.
    EXPECT_TRUE(Red(t->At(4, 4))) << std::hex << t->At(4, 4);
    EXPECT_TRUE(Red(t->At(30, 22))) << std::hex << t->At(30, 22);
    EXPECT_TRUE(Blue(t->At(67, 49))) << std::hex << t->At(67, 49);
    EXPECT_TRUE(Blue(t->At(67, 4))) << std::hex << t->At(67, 4);
    EXPECT_TRUE(Blue(t->At(4, 49))) << std::hex << t->At(4, 49);
    // No black bar left at the edges.
    for (int x : {10, 36, 60}) {
      EXPECT_GT(PixelRed(t->At(x, 0)) + PixelBlue(t->At(x, 0)), 150) << x;
      EXPECT_GT(PixelBlue(t->At(x, 53)), 150) << x;
    }
  }
}

TEST(Thumbnail, APhotoWithoutAPreviewLargeEnoughIsDecodedItself) {
  const win::ComScope com;
  for (const char* name : {"camera_small_preview.jpg", "camera_no_preview.jpg"}) {
    const auto t = RenderThumbnailPicture(Fixture(name), 72, 54);
    ASSERT_TRUE(t) << name;
    EXPECT_TRUE(Green(t->At(36, 27))) << name << std::hex << " " << t->At(36, 27);
  }
  EXPECT_FALSE(RenderThumbnailPicture(Fixture("broken.jpg"), 72, 54));
}

}  // namespace
}  // namespace gd
