// Random regions and spirals.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "trans/tests/test_pictures.h"

namespace gd {
namespace {

using testing::Replay;
using testing::TagOf;

// The columns (or rows) that changed between two frames.
std::vector<int> ChangedLines(const Bitmap32& before, const Bitmap32& after, bool columns) {
  std::vector<int> lines;
  // The outer index a is the line under test and b walks along it, so the same loops serve columns
  // and rows; the inner loop stops at the first differing pixel.
  const int n = columns ? after.Width() : after.Height();
  const int m = columns ? after.Height() : after.Width();
  for (int a = 0; a < n; ++a) {
    bool changed = false;
    for (int b = 0; b < m && !changed; ++b) {
      const int x = columns ? a : b, y = columns ? b : a;
      changed = before.At(x, y) != after.At(x, y);
    }
    if (changed) lines.push_back(a);
  }
  return lines;
}

TEST(RandomRegions, LinesUncoverEachBandExactlyOnceOnePerFrame) {
  struct Case {
    // With 119 columns each of the 32 steps gets a band 3 or 4 columns wide. With 10 rows and 64
    // steps there are more steps than rows, so the bands are single rows and only 10 frames are
    // played.
    int effect, w, h, steps, bands;
  } cases[] = {{97, 119, 95, 32, 32}, {96, 8, 10, 64, 10}};
  for (const Case& c : cases) {
    Replay r(c.effect, c.steps, c.w, c.h);
    EXPECT_EQ(r.PlayEffect(), c.bands);
    const bool columns = c.effect == 97;
    const int size = columns ? c.w : c.h;
    std::set<int> seen;
    Bitmap32 before = testing::MarkedPicture(c.w, c.h, testing::kOldTag);
    for (const Bitmap32& after : testing::FrameStates(r)) {
      const std::vector<int> lines = ChangedLines(before, after, columns);
      ASSERT_FALSE(lines.empty());
      // Finds the band from its first line by dividing and rounding up, since band e starts at
      // size * e / bands rounded down. For 119 columns, band 5 starts at 595 / 32 = 18, and 18 *
      // 32 / 119 = 4 remainder 100 gives 5 again.
      const int e = lines.front() * c.bands / size + (lines.front() * c.bands % size != 0);
      EXPECT_EQ(lines.front(), size * e / c.bands) << c.effect;
      EXPECT_EQ(lines.back() + 1, size * (e + 1) / c.bands) << c.effect;
      // No gaps: the changed lines fill the band from its first line to its last.
      EXPECT_EQ(lines.size(), static_cast<size_t>(lines.back() - lines.front() + 1));
      EXPECT_TRUE(seen.insert(e).second) << "band " << e << " twice";
      before = after;
    }
    // PlayEffect makes no final copy, so the bands alone must have produced the whole new picture.
    EXPECT_EQ(before, testing::MarkedPicture(c.w, c.h, testing::kNewTag));
  }
}

TEST(RandomRegions, GridMembersTakeTheirCellsPerFrame) {
  struct Case {
    int effect, steps, w, h, frames;
  } cases[] = {{98, 32, 119, 95, 29}, {99, 32, 119, 95, 18}, {100, 32, 40, 30, 121}, {100, 4, 40, 30, 64}};
  for (const Case& c : cases) {
    Replay r(c.effect, c.steps, c.w, c.h);
    EXPECT_EQ(r.PlayEffect(), c.frames) << c.effect;
  }
  // The rectangles' grid covers the picture, the extra row and column included.
  testing::FlagGuard no_final(NoFinalFrame, true);
  Replay r(98, 32, 119, 95);
  r.worker->Execute();
  EXPECT_EQ(r.canvas.Pixels(), testing::MarkedPicture(119, 95, testing::kNewTag));
}

TEST(RandomRegions, PicturesTooLowForTheGridStillPlay) {
  for (int effect : {98, 99}) {
    Replay r(effect, 8, 9, 3);
    EXPECT_GE(r.PlayEffect(), 1) << effect;
  }
}

TEST(Spiral, InsideOutStartsBesideTheCentreAndStepsByTheHeight) {
  Replay r(101, 32, 119, 95);
  const int frames = r.PlayEffect();
  EXPECT_LE(frames, 4 * 32 + 1);
  const auto& p = r.canvas.Paints();
  ASSERT_GE(p.size(), 2u);
  // The first box is 15 by 12 and its lower right corner (59, 47) is the centre of the picture,
  // halves rounded down. The next box moves right by 12, the box's height and not its width, so
  // the two overlap by 3 columns.
  EXPECT_EQ(p[0].to, (Rect{44, 35, 59, 47}));
  EXPECT_EQ(p[1].to, (Rect{56, 35, 71, 47}));
  EXPECT_EQ(p[0].source, &r.worker->NewPicture());
}

TEST(Spiral, OutsideInWalksTheOuterRingFirst) {
  Replay r(102, 32, 119, 95);
  r.PlayEffect();
  const auto& p = r.canvas.Paints();
  ASSERT_GE(p.size(), 10u);
  EXPECT_EQ(p[0].to, (Rect{0, 0, 15, 12}));
  // Along the top edge until the right edge, then down it.
  int k = 1;
  while (p[k].to.top == 0) ++k;
  // p[k - 1] is the last box of the top row and p[k] the first below it. Both end at x = 119, so
  // the path turns down at the corner instead of starting a new row at the left.
  EXPECT_EQ(p[k - 1].to.right, 119);
  EXPECT_EQ(p[k].to.right, 119);
  EXPECT_GT(p[k].to.top, 0);
}

}  // namespace
}  // namespace gd
