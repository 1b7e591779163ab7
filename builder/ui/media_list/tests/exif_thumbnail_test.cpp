#include "builder/ui/media_list/exif_thumbnail.h"

#include <gtest/gtest.h>

#include "draw/orientation.h"

namespace gd {
namespace {

constexpr Pixel32 kRed = MakePixel(255, 0, 0);
constexpr Pixel32 kBlue = MakePixel(0, 0, 255);
constexpr Pixel32 kBlack = MakePixel(0, 0, 0);

// The orientation that turns an upright picture back into the stored one.
int Inverse(int orientation) { return orientation == 6 ? 8 : orientation == 8 ? 6 : orientation; }

// A photo as it stands: red in its top-left quarter, blue elsewhere.
Bitmap32 UprightContent(int width, int height) {
  Bitmap32 b(width, height, kBlue);
  b.FillRect({0, 0, width / 2, height / 2}, kRed);
  return b;
}

// The camera's preview: the content stored turned, centred in a 160 x 120
// picture with black bars where the photo's aspect leaves room.
Bitmap32 CameraPreview(const Bitmap32& upright, int orientation) {
  const Bitmap32 stored = Upright(upright, Inverse(orientation));
  Bitmap32 preview(160, 120, kBlack);
  preview.CopyRect((160 - stored.Width()) / 2, (120 - stored.Height()) / 2, stored, stored.Bounds());
  return preview;
}

TEST(ExifThumbnail, TheCutKeepsThePhotosAspectInTheMiddle) {
  // 3:2 in 4:3: bars above and below, 106.67 rows high; the blended rows at their edges go too.
  EXPECT_EQ(PreviewCut(160, 120, 6000, 4000), (Rect{0, 7, 160, 112}));
  EXPECT_EQ(PreviewCut(160, 120, 4000, 3000), (Rect{0, 0, 160, 120}));
  EXPECT_EQ(PreviewCut(160, 120, 3000, 3000), (Rect{21, 0, 139, 120}));  // a square photo: bars at the sides
  EXPECT_EQ(PreviewCut(160, 90, 1920, 1080), (Rect{0, 0, 160, 90}));
  EXPECT_EQ(PreviewCut(160, 120, 4000, 2990), (Rect{0, 0, 160, 120})) << "less than a row of bars is none";
  EXPECT_TRUE(PreviewCut(160, 120, 0, 3000).IsEmpty());
  EXPECT_TRUE(PreviewCut(0, 120, 4000, 3000).IsEmpty());
}

// Cameras keep a 160 x 120 preview for a 3:2 photo taken in any of the four
// ways a camera is held: the thumbnail stands upright and shows no bar.
TEST(ExifThumbnail, StandsUprightWithoutTheBarsForEveryWayTheCameraWasHeld) {
  for (int orientation : {1, 3, 6, 8}) {
    SCOPED_TRACE(orientation);
    const bool portrait = OrientationSwapsSides(orientation);
    const Bitmap32 preview = CameraPreview(UprightContent(portrait ? 107 : 160, portrait ? 160 : 107), orientation);
    JpegHead head;
    head.orientation = orientation;
    head.width = 6000;  // stored as the sensor stands
    head.height = 4000;
    const std::optional<Bitmap32> t = ThumbnailFromPreview(head, preview, 72, 54);
    ASSERT_TRUE(t);
    ASSERT_EQ(t->Width(), 72);
    ASSERT_EQ(t->Height(), 54);
    EXPECT_EQ(t->At(2, 2), kRed);
    EXPECT_EQ(t->At(30, 20), kRed);
    EXPECT_EQ(t->At(69, 51), kBlue);
    EXPECT_EQ(t->At(69, 2), kBlue);
    EXPECT_EQ(t->At(2, 51), kBlue);
    for (int x = 0; x < 72; ++x) {
      EXPECT_NE(t->At(x, 0), kBlack) << "bar at the top, column " << x;
      EXPECT_NE(t->At(x, 53), kBlack) << "bar at the bottom, column " << x;
      EXPECT_EQ(PixelAlpha(t->At(x, 27)), 255);
    }
  }
}

TEST(ExifThumbnail, APreviewTooSmallOrAPhotoOfUnknownSizeGivesNothing) {
  JpegHead head;
  head.width = 6000;
  head.height = 4000;
  const Bitmap32 small(100, 75, kBlue);
  EXPECT_TRUE(ThumbnailFromPreview(head, small, 72, 54)) << "cut to 100 x 65, still above 72 x 54";
  EXPECT_FALSE(ThumbnailFromPreview(head, Bitmap32(96, 40, kBlue), 72, 54)) << "cut to 58 x 40";
  head.orientation = 6;  // upright 65 x 100: too narrow
  EXPECT_FALSE(ThumbnailFromPreview(head, small, 72, 54));
  JpegHead unknown;
  EXPECT_FALSE(ThumbnailFromPreview(unknown, Bitmap32(160, 120, kBlue), 72, 54));
  EXPECT_FALSE(ThumbnailFromPreview(head, Bitmap32(), 72, 54));
}

}  // namespace
}  // namespace gd
