/*
 * Steps the moving parts of the effects by hand, without a canvas or a thread, and checks the
 * rectangles each step yields. Step returns whether more steps follow, so it is false on the last
 * valid one. Slide and zoom pieces move before they compute, whereas fold pieces show their start
 * position first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "trans/fold_fade_piece.h"
#include "trans/fold_piece.h"
#include "trans/slide_piece.h"
#include "trans/tests/test_pictures.h"
#include "trans/zoom_piece.h"

namespace gd {
namespace {

// The piece's bounds are given as left, right, top, bottom, unlike a Rect. The offset goes from
// -800 to -600 before the first result, so target columns 0..200 show source columns 600..800.
TEST(SlidePiece, MovesBeforeItComputesAndStopsInPlace) {
  // "Slide From Left" at S = 4 on 800 x 600.
  SlidePiece s(PieceSource::kNew, {0, 800, 0, 600}, -800, 0, 200, 0, 4);
  const Rect dst[] = {{0, 0, 200, 600}, {0, 0, 400, 600}, {0, 0, 600, 600}, {0, 0, 800, 600}};
  const Rect src[] = {{600, 0, 800, 600}, {400, 0, 800, 600}, {200, 0, 800, 600}, {0, 0, 800, 600}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(s.Step(), i < 3);
    EXPECT_EQ(s.DstRect(), dst[i]) << i;
    EXPECT_EQ(s.SrcRect(), src[i]) << i;
  }
  // Used up: nothing changes any more.
  EXPECT_FALSE(s.Step());
  EXPECT_EQ(s.DstRect(), dst[3]);
  EXPECT_DOUBLE_EQ(s.X(), 0);
}

TEST(SlidePiece, PositiveOffsetsCutTheFarSideAndFarAwayPiecesAreEmpty) {
  // Shifted by 40 and -3 the piece covers 140..240 by 7..17. Its own bounds cut that to 140..200
  // by 10..17, and the source shrinks by the same amounts.
  SlidePiece s(PieceSource::kOld, {100, 200, 10, 20}, 40, -3, 0, 0, 3);
  s.Step();
  EXPECT_EQ(s.DstRect(), (Rect{140, 10, 200, 17}));
  EXPECT_EQ(s.SrcRect(), (Rect{100, 13, 160, 20}));
  SlidePiece away(PieceSource::kNew, {0, 50, 0, 10}, -500, 0, 1, 0, 3);
  away.Step();
  EXPECT_EQ(away.DstRect(), Rect{});
  EXPECT_EQ(away.SrcRect(), Rect{});
}

TEST(FoldPiece, PaintsItsStartPositionFirstAndClipsToThePicture) {
  // The negative width makes the window reach left from x: 796 - 4 = 792.
  FoldPiece f(800, 600, 796, 0, -4, 600, -4, 0, 201);  // a window moving left
  EXPECT_TRUE(f.Step());
  EXPECT_EQ(f.FoldRect(), (Rect{792, 0, 796, 600}));
  FoldPiece edge(100, 50, -3, 0, 5, 50, 0, 0, 1);
  EXPECT_FALSE(edge.Step());  // its only step
  EXPECT_EQ(edge.ClipRect(), (Rect{0, 0, 2, 50}));
  EXPECT_EQ(edge.FoldRect(), edge.ClipRect());
  EXPECT_DOUBLE_EQ(f.X(), 792);
}

TEST(FoldPiece, WindowsOutsideThePictureBecomeEmpty) {
  FoldPiece f(100, 50, -10, 0, -5, 50, 0, 0, 2);
  f.Step();
  EXPECT_FALSE(f.Visible());
  EXPECT_EQ(f.ClipRect(), Rect{});
  EXPECT_EQ(f.FoldRect(), Rect{});
}

TEST(ZoomPiece, ZoomInGrowsFromTheCentre) {
  // Each step moves the left and right edges 100 outwards and the top and bottom edges 75, so the
  // fourth step fills the picture. The source stays whole, which leaves the scaling to the draw.
  ZoomPiece z(400, 300, 0, 0, -100, -75, 100, 75, {0, 0, 800, 600}, 4);
  const Rect expected[] = {{300, 225, 500, 375}, {200, 150, 600, 450}, {100, 75, 700, 525}, {0, 0, 800, 600}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(z.Step(), i < 3);
    EXPECT_EQ(z.DstRect(), expected[i]);
    EXPECT_EQ(z.SrcRect(), (Rect{0, 0, 800, 600}));
  }
}

TEST(FadeRamp, PreviewBandRunsFromOpaqueToClear) {
  // Each value is 255 less the whole part of 255 * i / 11; at i = 3 that is 255 - 69 = 186.
  const std::vector<uint8_t> expected = {255, 232, 209, 186, 163, 140, 116, 93, 70, 47, 24, 0};
  EXPECT_EQ(FadeRamp(12, true), expected);
  EXPECT_EQ(FadeRamp(12, false), std::vector<uint8_t>(expected.rbegin(), expected.rend()));
  // One pixel across would divide by zero: it is simply opaque.
  EXPECT_EQ(FadeRamp(1, false), std::vector<uint8_t>{255});
  EXPECT_TRUE(FadeRamp(0, true).empty());
}

TEST(FoldFadePiece, BufferHoldsTheWindowOfTheNewPictureWithTheRamp) {
  const Bitmap32 pic = testing::MarkedPicture(40, 10, 0x77);
  std::mt19937 random(1);
  // A window four columns wide, half outside on the left, moving right.
  FoldFadePiece f(40, 10, -2, 0, 4, 10, 1, 0, 2, 1);
  EXPECT_TRUE(f.Step(pic, random));
  EXPECT_EQ(f.ClipRect(), (Rect{0, 0, 2, 10}));
  const Bitmap32& b = f.FadeBuffer();
  ASSERT_EQ(b.Width(), 4);
  // Only the visible part is copied, the ramp spans the whole buffer.
  EXPECT_EQ(b.At(0, 3), (testing::Marked(0, 3, 0) | 0xFF000000u));
  // A ramp of four runs 255, 170, 85, 0. The window begins at -2, yet picture column 1 sits in
  // buffer column 1, since the visible part is copied to the start of the buffer.
  EXPECT_EQ(b.At(1, 3), (testing::Marked(1, 3, 0) | (170u << 24)));
  EXPECT_EQ(PixelAlpha(b.At(3, 9)), 0);
}

}  // namespace
}  // namespace gd
