/*
 * Plays unfold and line drop effects on small marked pictures and checks the recorded paints:
 * which strip a frame copies, where it lands and how many frames pass. PlayEffect leaves out the
 * final copy, so those tests see the effect's own paints alone. The download test needs no canvas
 * and steps the folds by hand.
 */
#include "trans/unfolds.h"

#include <gtest/gtest.h>

#include "trans/tests/test_pictures.h"

namespace gd {
namespace {

using testing::Replay;

TEST(Unfolds, FromLeftPaintsAdjacentStripsOneStepWide) {
  Replay r(23, 200, 800, 6);
  EXPECT_EQ(r.PlayEffect(), 200);
  const auto& p = r.canvas.Paints();
  ASSERT_EQ(p.size(), 200u);
  for (int k = 0; k < 200; ++k) {
    EXPECT_EQ(p[k].frame, k + 1);
    EXPECT_EQ(p[k].to, (Rect{4 * k, 0, 4 * k + 4, 6})) << k;
    EXPECT_EQ(p[k].from, p[k].to);
    EXPECT_EQ(p[k].source, &r.worker->NewPicture());
  }
}

TEST(Unfolds, FromRightStartsAtTheRightEdgeAndItsLastWindowPaintsNothing) {
  Replay r(24, 200, 800, 6);
  EXPECT_EQ(r.PlayEffect(), 201);
  const auto& p = r.canvas.Paints();
  // The frame count and the paint count differ by one because a frame whose window is outside the
  // picture is counted but copies nothing.
  ASSERT_EQ(p.size(), 200u);  // frame 201's window lies left of 0
  EXPECT_EQ(p.front().to, (Rect{796, 0, 800, 6}));
  EXPECT_EQ(p.back().to, (Rect{0, 0, 4, 6}));
  EXPECT_EQ(p.back().frame, 200);
}

TEST(Unfolds, LinesFromSidesWithMoreStepsThanHalfTheWidthInterleaveOnePixelStrips) {
  testing::FlagGuard no_final(NoFinalFrame, true);
  Replay r(43, 64, 40, 6);
  r.worker->Execute();
  // Each of the 20 frames adds one column from either side, and 2 * 20 = 40 columns fill the
  // width; the 64 steps asked for are cut down to that.
  EXPECT_EQ(r.worker->FrameCount(), 20);  // n = W div 2
  for (const auto& p : r.canvas.Paints()) EXPECT_EQ(p.to.Width(), 1);
  // Even columns from the left, odd ones from the right: nothing is left over.
  EXPECT_EQ(r.canvas.Pixels(), testing::MarkedPicture(40, 6, testing::kNewTag));
}

TEST(Unfolds, DownloadFromLeftAtPreviewSizeMakesFourPassesOfEightSteps) {
  std::vector<FoldPiece> folds = MakeUnfoldFolds(41, 119, 95, 32);
  ASSERT_EQ(folds.size(), 4u);
  for (size_t p = 0; p < folds.size(); ++p) {
    int steps = 0;
    while (!folds[p].Finished()) {
      folds[p].Step();
      ++steps;
    }
    // The four passes end 32 / 4 = 8 steps apart, after 8, 16, 24 and 32 steps, so the last one
    // uses up the full count.
    EXPECT_EQ(steps, 8 * static_cast<int>(p + 1)) << p;
  }
  // Fewer than 4 steps or rows still make passes (one step each).
  EXPECT_EQ(MakeUnfoldFolds(41, 9, 3, 4).size(), 4u);
  EXPECT_EQ(MakeUnfoldFolds(42, 3, 9, 1).size(), 4u);
}

TEST(Unfolds, MembersEndWithTheirLongestFold) {
  struct Case {
    int effect, frames;
  } cases[] = {{23, 8},  {24, 9},  {25, 8},  {33, 10}, {36, 44}, {38, 44}, {41, 19}, {42, 19},
               {45, 16}, {46, 16}, {47, 16}, {48, 17}, {53, 17}, {57, 16}, {61, 41}, {62, 41},
               {63, 8},  {64, 8}};
  for (const Case& c : cases) {
    Replay r(c.effect, 8, 80, 60);
    EXPECT_EQ(r.PlayEffect(), c.frames) << c.effect;
  }
}

TEST(Unfolds, FinishedFoldsRepaintTheirLastWindow) {
  // "Unfold From Both Sides": the left fold has S steps, the right one S + 1.
  Replay r(31, 4, 40, 6);
  EXPECT_EQ(r.PlayEffect(), 5);
  std::vector<Rect> frame4, frame5;
  for (const auto& p : r.canvas.Paints()) {
    if (p.frame == 4) frame4.push_back(p.to);
    if (p.frame == 5) frame5.push_back(p.to);
  }
  ASSERT_EQ(frame4.size(), 2u);
  ASSERT_FALSE(frame5.empty());
  // The left fold is painted first within a frame. It is already finished in frame 5, yet its
  // window of frame 4 is painted again while the right fold takes its extra step.
  EXPECT_EQ(frame5.front(), frame4.front());
}

TEST(LineDrop, FromUpPaintsAllButTheLastStepAndSmearsTheLeadingRow) {
  Replay r(68, 4, 40, 40);
  r.PlayEffect();
  const auto& p = r.canvas.Paints();
  ASSERT_EQ(p.size(), 6u);  // three frames of window and smear; the fourth step is not painted
  EXPECT_EQ(p.back().frame, 3);
  // One step is 40 / 4 = 10 rows. The first frame copies the new picture's rows 30 to 39 in place,
  // then stretches row 30 over the 30 rows above.
  EXPECT_EQ(p[0].to, (Rect{0, 30, 40, 40}));
  EXPECT_EQ(p[1].from, (Rect{0, 30, 40, 31}));
  EXPECT_EQ(p[1].to, (Rect{0, 0, 40, 30}));
  const Bitmap32& first = r.canvas.AfterFrames().at(0);
  EXPECT_EQ(first.At(7, 0), testing::Marked(7, 30, testing::kNewTag));
  EXPECT_EQ(first.At(7, 29), testing::Marked(7, 30, testing::kNewTag));
  EXPECT_EQ(first.At(7, 35), testing::Marked(7, 35, testing::kNewTag));
}

TEST(LineDrop, MoreStepsThanPixelsKeepTheSmearedLineInsideThePicture) {
  for (int effect = 65; effect <= 68; ++effect) {
    Replay r(effect, 13, 3, 2);
    r.PlayEffect();
    for (const auto& p : r.canvas.Paints()) {
      // A rectangle equal to its own intersection with the picture lies wholly inside it, so no
      // smear reads a row or column beyond the edge, even with 13 steps for 3 columns or 2 rows.
      EXPECT_EQ(p.from.Intersect({0, 0, 3, 2}), p.from) << effect;
    }
  }
}

}  // namespace
}  // namespace gd
