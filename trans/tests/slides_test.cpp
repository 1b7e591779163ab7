#include "trans/slides.h"

#include <gtest/gtest.h>

#include "trans/tests/test_pictures.h"

namespace gd {
namespace {

using testing::FlagGuard;
using testing::Replay;

TEST(Slides, SlideFromLeftPaintsGrowingColumnsThenTheFinalCopy) {
  Replay r(5, 4, 800, 600);
  r.worker->Execute();
  const auto& paints = r.canvas.Paints();
  ASSERT_EQ(paints.size(), 5u);
  const int from_left[] = {600, 400, 200, 0};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(paints[i].frame, i + 1);
    EXPECT_EQ(paints[i].from, (Rect{from_left[i], 0, 800, 600}));
    EXPECT_EQ(paints[i].to, (Rect{0, 0, 800 - from_left[i], 600}));
  }
  EXPECT_EQ(paints[4].from, (Rect{0, 0, 800, 600}));
  EXPECT_EQ(paints[4].to, (Rect{0, 0, 800, 600}));
  // After the first frame the new picture's column 600 sits at x = 0, the old one beyond.
  const Bitmap32& first = r.canvas.AfterFrames().at(0);
  EXPECT_EQ(first.At(0, 17), testing::Marked(600, 17, testing::kNewTag));
  EXPECT_EQ(first.At(199, 17), testing::Marked(799, 17, testing::kNewTag));
  EXPECT_EQ(first.At(200, 17), testing::Marked(200, 17, testing::kOldTag));
  EXPECT_EQ(r.canvas.Pixels(), testing::MarkedPicture(800, 600, testing::kNewTag));
}

TEST(Slides, DoorOpenFirstFrameIsTheOldPictureWithANewStripAtTheCentre) {
  Replay r(10, 4, 800, 60);
  EXPECT_EQ(r.PlayEffect(), 5);  // S + 1 frames
  Bitmap32 expected = testing::MarkedPicture(800, 60, testing::kOldTag);
  // Folds (399, 0, 499, 60) and (301, 0, 401, 60) of the new picture.
  expected.CopyRect(301, 0, testing::MarkedPicture(800, 60, testing::kNewTag), {301, 0, 499, 60});
  EXPECT_EQ(r.canvas.AfterFrames().at(0), expected);
  // Both old halves are painted from the old picture, in place.
  const auto& p = r.canvas.Paints();
  EXPECT_EQ(p[0].source, &r.worker->OldPicture());
  EXPECT_EQ(p[0].to, (Rect{0, 0, 400, 60}));
  EXPECT_EQ(p[1].to, (Rect{400, 0, 800, 60}));
}

TEST(Slides, BlindsAtWidth1366EndInPlace) {
  FlagGuard no_final(NoFinalFrame, true);
  SlidePieces pieces = MakeSlidePieces(21, 1366, 8, 3);
  ASSERT_EQ(pieces.slides.size(), 10u);
  EXPECT_DOUBLE_EQ(pieces.slides[0].X(), -137);
  for (SlidePiece& s : pieces.slides) {
    while (s.Step()) {
    }
    EXPECT_NEAR(s.X(), -0.4, 1e-9);
    EXPECT_EQ(s.DstRect(), s.SrcRect());
    EXPECT_EQ(s.DstRect().Width(), s.PieceArea().right - s.PieceArea().left);
  }
  Replay r(21, 3, 1366, 8);
  EXPECT_EQ(r.PlayEffect(), 3);
  EXPECT_EQ(r.canvas.Pixels(), testing::MarkedPicture(1366, 8, testing::kNewTag));
}

TEST(Slides, FrameCountsFollowTheLongestPiece) {
  struct Case {
    int member, steps, frames;
  } cases[] = {{1, 8, 8},   {9, 7, 7},   {10, 8, 9},  {13, 5, 5},  {14, 8, 26},
               {16, 9, 27}, {19, 8, 26}, {20, 12, 39}, {21, 4, 4}, {22, 6, 6}};
  for (const Case& c : cases) {
    Replay r(c.member, c.steps, 41, 31);
    EXPECT_EQ(r.PlayEffect(), c.frames) << "member " << c.member;
  }
}

TEST(Slides, FirstBandPartnersOfTheTwoSidedColumnsPaintNothingOfTheirOwn) {
  const int w = 200, h = 100, s = 8;
  // Member 19: the partner of the top band has an empty area and never paints.
  SlidePieces sides = MakeSlidePieces(19, w, h, s);
  ASSERT_EQ(sides.slides.size(), 20u);
  SlidePiece& partner = sides.slides[19];
  EXPECT_EQ(partner.PieceArea().left, partner.PieceArea().right);
  while (partner.Step()) EXPECT_TRUE(partner.DstRect().IsEmpty());
  EXPECT_TRUE(partner.DstRect().IsEmpty());
  // Member 20: its partner starts one row above the boundary, so it covers only the
  // band's last row and ends there in place.
  SlidePieces updown = MakeSlidePieces(20, w, h, s);
  SlidePiece& bottom = updown.slides[19];
  EXPECT_EQ(bottom.PieceArea().top, h - 1);
  while (bottom.Step()) {
    if (!bottom.DstRect().IsEmpty()) {
      EXPECT_GE(bottom.DstRect().top, h - 1);
    }
  }
  EXPECT_EQ(bottom.DstRect(), bottom.SrcRect());
}

// With the final copy left out, the last frame of every slide whose pieces meet
// exactly must already show the new picture.
TEST(Slides, LastFrameShowsTheNewPictureWithoutTheFinalCopy) {
  FlagGuard no_final(NoFinalFrame, true);
  for (int member = 1; member <= 22; ++member) {
    if (member == 10) continue;  // "Door Open" leaves its last column to the final copy
    Replay r(member, 8, 80, 60);
    r.worker->Execute();
    EXPECT_EQ(r.canvas.Pixels(), testing::MarkedPicture(80, 60, testing::kNewTag)) << "member " << member;
  }
}

}  // namespace
}  // namespace gd
