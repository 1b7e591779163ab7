/*
 * Plays the zoom effects through Replay and checks the paints its canvas records and the pictures
 * it holds after the frames. The tests pin the rectangles, the pixels scaled into them, the
 * equality of the direct path and the work-picture path, and the use of the picture's own filter.
 * The test of the last rectangles does without Replay and steps the pieces from MakeZoomPieces by
 * hand.
 */
#include "trans/zooms.h"

#include <gtest/gtest.h>

#include "trans/tests/test_pictures.h"

namespace gd {
namespace {

using testing::Replay;
using testing::TagOf;

// In frame k of 4 the rectangle has k/4 of the full size around (400, 300): k = 1 gives 200 x 150,
// so left is 400 - 100 = 300 and top is 300 - 75 = 225.
TEST(Zooms, ZoomInGrowsFromTheCentreShowingTheWholePictureScaled) {
  Replay r(103, 4, 800, 600);
  EXPECT_EQ(r.PlayEffect(), 4);
  const auto& p = r.canvas.Paints();
  const Rect want[] = {{300, 225, 500, 375}, {200, 150, 600, 450}, {100, 75, 700, 525}, {0, 0, 800, 600}};
  ASSERT_EQ(p.size(), 4u);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(p[k].to, want[k]);
    EXPECT_EQ(p[k].from, (Rect{0, 0, 800, 600}));
    EXPECT_EQ(p[k].source, &r.worker->NewPicture()) << "drawn straight into a memory canvas";
  }
  const Bitmap32& first = r.canvas.AfterFrames().at(0);
  // Corners of the rectangle show the new picture's corners, a quarter size.
  const Pixel32 top_left = first.At(300, 225), bottom_right = first.At(499, 374);
  EXPECT_EQ(TagOf(top_left), testing::kNewTag);
  EXPECT_LT(top_left & 0xFFFFFFu, testing::Marked(4, 4, 0));
  // Right and bottom edges are exclusive, so (499, 374) is the last pixel inside; its source
  // column is (199 + 0.5) * 4 = 798.
  EXPECT_EQ(bottom_right, testing::Marked(798, 598, testing::kNewTag));
  EXPECT_EQ(TagOf(first.At(299, 300)), testing::kOldTag);
}

TEST(Zooms, FramesAreTheSameDrawnStraightIntoTheCanvasOrThroughTheWorkPicture) {
  // A window refuses frames drawn into it: the worker draws into its work picture
  // and copies the shown part. Every zoom, at odd sizes, up- and down-scaling.
  for (int effect = 103; effect <= 114; ++effect) {
    Replay direct(effect, 7, 61, 37);
    Replay drawn(effect, 7, 61, 37);
    // Must come before PlayEffect, because the worker tries the canvas directly until the first
    // refusal.
    drawn.canvas.SetPaintInPlace(false);
    EXPECT_EQ(direct.PlayEffect(), drawn.PlayEffect()) << effect;
    EXPECT_EQ(direct.canvas.AfterFrames(), drawn.canvas.AfterFrames()) << effect;
    EXPECT_EQ(direct.canvas.Pixels(), drawn.canvas.Pixels()) << effect;
    ASSERT_EQ(direct.canvas.Paints().size(), drawn.canvas.Paints().size()) << effect;
    for (size_t k = 0; k < drawn.canvas.Paints().size(); ++k) {
      EXPECT_EQ(direct.canvas.Paints()[k].to, drawn.canvas.Paints()[k].to) << effect << " paint " << k;
      EXPECT_EQ(direct.canvas.Paints()[k].source, &direct.worker->NewPicture());
      EXPECT_EQ(drawn.canvas.Paints()[k].source, &drawn.worker->WorkPicture());
    }
  }
}

TEST(Zooms, LastRectanglesOfOddSizesAndQuarters) {
  struct Case {
    int member, w, h;
    std::vector<Rect> last;
  } cases[] = {
      {1, 801, 600, {{0, 0, 800, 600}}},  // -0.5 and 800.5 round to even
      {12, 800, 600, {{0, 0, 400, 300}, {400, 0, 800, 300}, {0, 300, 400, 600}, {400, 300, 800, 600}}},
      {10, 800, 60, {{0, 0, 400, 60}, {400, 0, 800, 60}}},
  };
  for (const Case& c : cases) {
    std::vector<ZoomPiece> zooms = MakeZoomPieces(c.member, c.w, c.h, 4);
    ASSERT_EQ(zooms.size(), c.last.size());
    for (size_t k = 0; k < zooms.size(); ++k) {
      int steps = 0;
      while (zooms[k].Step()) ++steps;
      // The Step that returns false is not counted by the loop, hence the + 1.
      EXPECT_EQ(steps + 1, 4);
      EXPECT_EQ(zooms[k].DstRect(), c.last[k]) << c.member << " piece " << k;
    }
  }
}

TEST(Zooms, TheNewPicturesScalingFilterIsUsed) {
  // Stripes one pixel wide: a bilinear zoom mixes them, a nearest one never does.
  Bitmap32 stripes(64, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 64; ++x) stripes.Set(x, y, x % 2 ? 0xFFFFFFFFu : 0xFF000000u);
  for (ScaleFilter filter : {ScaleFilter::kNearest, ScaleFilter::kLinear}) {
    stripes.SetFilter(filter);
    Replay r(108, 8, Bitmap32(64, 8, 0xFF808080u), stripes);  // "Zoom From Left"
    r.PlayEffect();
    const Bitmap32& frame = r.canvas.AfterFrames().at(3);  // 32 of 64 columns
    bool mixed = false;
    // The old picture is mid-grey, so reading past column 31 would count its pixels as mixed.
    for (int x = 0; x < 32; ++x) mixed |= PixelRed(frame.At(x, 4)) != 0 && PixelRed(frame.At(x, 4)) != 255;
    EXPECT_EQ(mixed, filter == ScaleFilter::kLinear);
  }
}

}  // namespace
}  // namespace gd
