// Boxes, ellipses and triangles.
#include <gtest/gtest.h>

#include "trans/region_frames.h"
#include "trans/tests/test_pictures.h"
#include "trans/triangles.h"

namespace gd {
namespace {

using testing::Replay;
using testing::TagOf;

TEST(Boxes, BoxOutGrowsByTheStepKeepingTheAspectRatio) {
  Replay r(69, 200, 800, 600);
  // The half width of 400 grows by 800 / 200 = 4 pixels a frame, so the box fills the picture
  // after 100 frames, half the steps given.
  EXPECT_EQ(r.PlayEffect(), 100);
  const auto& p = r.canvas.Paints();
  ASSERT_EQ(p.size(), 100u);
  for (int k = 1; k <= 100; ++k) {
    const int f = 4 * k, g = 3 * k;  // round(f * 0.75)
    // Frame 1 paints (396, 297, 404, 303) and frame 100 the whole picture. Source and target are
    // equal, so the picture is uncovered in place and does not move.
    EXPECT_EQ(p[k - 1].to, (Rect{400 - f, 300 - g, 400 + f, 300 + g})) << k;
    EXPECT_EQ(p[k - 1].from, p[k - 1].to);
  }
}

TEST(Boxes, BoxInWithMoreStepsThanPixelsShrinksTheOldBoxOnePixelAFrame) {
  Replay r(70, 64, 20, 10);
  EXPECT_EQ(r.PlayEffect(), 10);
  const std::vector<Bitmap32> frames = testing::FrameStates(r);
  for (int k = 0; k < 10; ++k) {
    // The first frame still has the full old box (f = 10, g = 5). In the last one f = 1 and g =
    // 0.5 rounds to 0, so the box is empty and the picture is entirely new.
    const int f = 10 - k;
    const int g = static_cast<int>(std::nearbyint(f * 0.5));  // halves to even: 2.5 -> 2
    const Rect box{10 - f, 5 - g, 10 + f, 5 + g};
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < 20; ++x) {
        const uint8_t want = box.Contains(x, y) ? testing::kOldTag : testing::kNewTag;
        ASSERT_EQ(TagOf(frames[k].At(x, y)), want) << "frame " << k << " at " << x << "," << y;
      }
    }
  }
}

TEST(Ellipses, EllipseOutLeavesTheFirstFrameUnchangedAndGrowsFromTheCentre) {
  const Bitmap32 old_picture = testing::MarkedPicture(64, 48, testing::kOldTag);
  Replay r(71, 32, 64, 48);
  EXPECT_EQ(r.PlayEffect(), 23);  // i = 0 .. 22
  const std::vector<Bitmap32> frames = testing::FrameStates(r);
  EXPECT_EQ(frames[0], old_picture);
  EXPECT_EQ(TagOf(frames[1].At(31, 23)), testing::kNewTag);
  // Three rows above the previous point the picture is still old, which keeps the second frame's
  // ellipse small as well as centred.
  EXPECT_EQ(TagOf(frames[1].At(31, 20)), testing::kOldTag);
  // The shape only grows: nothing new turns old again.
  for (size_t k = 1; k < frames.size(); ++k) {
    for (int y = 0; y < 48; ++y) {
      for (int x = 0; x < 64; ++x) {
        if (TagOf(frames[k - 1].At(x, y)) == testing::kNewTag) {
          ASSERT_EQ(TagOf(frames[k].At(x, y)), testing::kNewTag);
        }
      }
    }
  }
}

TEST(Ellipses, OpeningAndClosingMembersRunOneAndAHalfTimesTheSteps) {
  struct Case {
    int effect, frames;
  } cases[] = {{71, 23}, {72, 23}, {73, 50}, {74, 50}, {75, 50}, {76, 50}};
  for (const Case& c : cases) {
    Replay r(c.effect, 32, 40, 30);
    EXPECT_EQ(r.PlayEffect(), c.frames) << c.effect;
  }
}

TEST(Triangles, ClockReachesTheCornersAtAQuarterHalfAndThreeQuarters) {
  const int w = 64, h = 48, s = 32;
  const Point c{32, 24}, tl{0, 0}, tr{w, 0}, br{w, h}, bl{0, h};
  struct Case {
    int i;
    Region whole_quarter;
  } cases[] = {{8, Triangle(tl, c, tr)}, {16, Triangle(tr, c, br)}, {24, Triangle(br, c, bl)}};
  for (const Case& k : cases) {
    // The region at a corner is just the quarter that ends there: at i = 16 it is the right-hand
    // triangle without the top one. Earlier quarters stay visible because earlier frames painted
    // them. The check one step before shows that the corner is not reached early.
    EXPECT_EQ(TriangleRegion(7, k.i, w, h, s), k.whole_quarter) << k.i;
    EXPECT_NE(TriangleRegion(7, k.i - 1, w, h, s), k.whole_quarter) << k.i;
  }
  // The frame after a corner starts on the next edge.
  EXPECT_EQ(TriangleRegion(7, 9, w, h, s), Triangle(tr, c, {w, 6}));
}

TEST(Triangles, TrianglesPaintsHalfTheStepsThenOneFrameBeyondTheEnd) {
  EXPECT_EQ(TrianglesFrameIndex(16, 32), 16);
  // After half the steps the index jumps straight to steps + 1, so frame numbers and indexes
  // differ from here on.
  EXPECT_EQ(TrianglesFrameIndex(17, 32), 33);
  testing::FlagGuard no_final(NoFinalFrame, true);
  Replay r(87, 32, 64, 48);
  r.worker->Execute();
  EXPECT_EQ(r.worker->FrameCount(), 18);  // i = 0 .. 16, then 33
  // At i = 16 the grid of triangles already covers the picture.
  EXPECT_EQ(testing::FrameStates(r).at(16), testing::MarkedPicture(64, 48, testing::kNewTag));
}

TEST(Triangles, QuarterClockPassesTheFarCornerInFrame115) {
  const int w = 800, h = 600, s = 200;
  const Point tl{0, 0}, tr{w, 0}, bl{0, h};
  // The moving corner travels (800 + 600) / 200 = 7 pixels a step along the top and then down the
  // right edge. Step 114 is at 798; step 115 would be at 805 but is held at the corner, so the
  // half is completed exactly; step 116 is at 812, which is 12 down the right edge.
  EXPECT_EQ(TriangleRegion(12, 114, w, h, s), Triangle(tl, bl, {798, 0}));
  EXPECT_EQ(TriangleRegion(12, 115, w, h, s), Triangle(tl, bl, tr));  // the whole upper-left half
  EXPECT_EQ(TriangleRegion(12, 116, w, h, s), Triangle(tr, bl, {w, 12}));
  EXPECT_TRUE(TriangleRegion(12, 115, w, h, s).Contains(799, 0));
  EXPECT_FALSE(TriangleRegion(12, 114, w, h, s).Contains(799, 0));
}

TEST(Triangles, MembersPaintStepsPlusOneFrames) {
  for (int effect = 77; effect <= 95; ++effect) {
    // Effect 87 skips indexes, as tested above, so the rule of one frame per index does not hold
    // for it.
    if (effect == 87) continue;
    Replay r(effect, 8, 30, 20);
    EXPECT_EQ(r.PlayEffect(), 9) << effect;
  }
}

TEST(RegionFrames, UnionAllCoversEveryPart) {
  // The two rectangles lie apart and the ellipse reaches into both, so separate and overlapping
  // parts are joined in one call.
  const Region parts[] = {Region::FromRect({0, 0, 4, 4}), Region::FromRect({10, 0, 12, 9}),
                          Region::Ellipse({2, 2, 14, 8})};
  const Region all = UnionAll(parts);
  EXPECT_EQ(all, parts[0].Union(parts[1]).Union(parts[2]));
  EXPECT_TRUE(UnionAll({}).IsEmpty());
}

}  // namespace
}  // namespace gd
