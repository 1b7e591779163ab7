/*
 * Tests for turning the rectangle where a label was dropped into a position code and two spacings.
 * Tables with hand-computed rectangles pin down the region borders. GetPlacedRect then serves as
 * the inverse: a rectangle it yields goes through LabelDropFor and back, and must come out
 * unchanged. A negative spacing means a label pushed past its edge or, on a centred axis, left of
 * or above the centred place.
 */
#include "draw/label_drop.h"

#include <gtest/gtest.h>

#include "draw/placement.h"

namespace gd {
namespace {

struct DropCase {
  const char* what;
  Rect dropped;
  LabelDrop expected;
};

// A 100 x 20 label on 800 x 600: thirds tx = 233, ty = 193; the left region ends
// at centre x 283, the right begins after 516; top centre above centre y 203,
// bottom centre below 396.
TEST(LabelDropFor, RegionsOfTheScreen) {
  // Spacings count inward from the edge that the position names: a top right label ending at 750
  // gets 800 - 750 = 50. On a centred axis they are the offset from the centred place: left 380
  // against (800 - 100) / 2 = 350 gives 30.
  const DropCase cases[] = {
      {"top left, the drop of (30, 40)", {30, 40, 130, 60}, {kTopLeft, 30, 40}},
      {"bottom left", {10, 500, 110, 520}, {kBottomLeft, 10, 80}},
      {"left below the middle line", {0, 290, 100, 310}, {kBottomLeft, 0, 290}},
      {"left just above the middle line", {0, 289, 100, 309}, {kTopLeft, 0, 289}},
      {"top right", {650, 5, 750, 25}, {kTopRight, 50, 5}},
      {"bottom right", {690, 560, 790, 580}, {kBottomRight, 10, 20}},
      {"top centre", {340, 10, 440, 30}, {kTopCenter, -10, 10}},
      {"bottom centre", {360, 550, 460, 570}, {kBottomCenter, 10, 30}},
      {"screen centre, off the centred place", {380, 300, 480, 320}, {kScreenCenter, 30, 10}},
      {"exactly centred", {350, 290, 450, 310}, {kScreenCenter, 0, 0}},
      // Edges: the centre on a region's border belongs to the middle.
      {"centre x at tx + w / 2 is not left", {233, 290, 333, 310}, {kScreenCenter, -117, 0}},
      {"centre x one less is left", {232, 100, 332, 120}, {kTopLeft, 232, 100}},
      {"centre x at 2 tx + w / 2 is not right", {466, 290, 566, 310}, {kScreenCenter, 116, 0}},
      {"centre x one more is right", {467, 400, 567, 420}, {kBottomRight, 233, 180}},
      {"centre y at ty + h / 2 is not top", {350, 193, 450, 213}, {kScreenCenter, 0, -97}},
      {"centre y one less is top", {350, 192, 450, 212}, {kTopCenter, 0, 192}},
      {"centre y at 2 ty + h / 2 is not bottom", {350, 386, 450, 406}, {kScreenCenter, 0, 96}},
      {"centre y one more is bottom", {350, 387, 450, 407}, {kBottomCenter, 0, 193}},
      {"beyond the top left corner", {-30, -10, 70, 10}, {kTopLeft, -30, -10}},
      {"beyond the bottom right corner", {760, 590, 860, 610}, {kBottomRight, -60, -10}},
  };
  for (const DropCase& c : cases) EXPECT_EQ(LabelDropFor(c.dropped, 800, 600), c.expected) << c.what;
}

TEST(LabelDropFor, TheDragFromTopLeftToTheCentreOf1024x768) {
  // A 90 x 24 label placed top left with spacings 50, 50, moved by (400, 300).
  const Rect placed = GetPlacedRect(1024, 768, 90, 24, kTopLeft, 50, 50);
  // The moved label starts at (450, 350) and the centred place is ((1024 - 90) / 2, (768 - 24) /
  // 2) = (467, 372), hence -17 and -22.
  EXPECT_EQ(LabelDropFor(placed.Offset(400, 300), 1024, 768), (LabelDrop{kScreenCenter, -17, -22}));
}

// A large spacing can carry a label into another region, so the drop may name a different position
// than the one it was placed with. Only the rectangle has to survive the round trip.
TEST(LabelDropFor, RoundTripThroughThePlacementAtEveryPosition) {
  struct Screen {
    int W, H;
  };
  struct Label {
    int w, h;
  };
  const Screen screens[] = {{800, 600}, {1920, 1080}};
  // Odd sizes make the centring halve odd slacks, and 799 x 599 leaves a single pixel of slack on
  // the smaller screen.
  const Label labels[] = {{100, 20}, {37, 13}, {301, 77}, {799, 599}, {1, 1}};
  const int spacings[] = {-40, -1, 0, 1, 20, 50, 333};
  for (const Screen s : screens)
    for (const Label l : labels)
      for (int position = 0; position <= 6; ++position)
        for (int sx : spacings)
          for (int sy : spacings) {
            const Rect placed = GetPlacedRect(s.W, s.H, l.w, l.h, position, sx, sy);
            const LabelDrop drop = LabelDropFor(placed, s.W, s.H);
            ASSERT_EQ(GetPlacedRect(s.W, s.H, l.w, l.h, drop.position, drop.spacing_x, drop.spacing_y), placed)
                << s.W << "x" << s.H << " label " << l.w << "x" << l.h << " position " << position << " spacings "
                << sx << ", " << sy << " -> " << drop.position;
          }
}

TEST(LabelDropFor, APlacedLabelKeepsItsPositionWhereItsRegionAgrees) {
  // Small spacings keep a label inside its own region: the drop gives the same
  // position and spacings back.
  for (int position = 0; position <= 6; ++position) {
    const Rect placed = GetPlacedRect(1920, 1080, 200, 40, position, 20, 20);
    EXPECT_EQ(LabelDropFor(placed, 1920, 1080), (LabelDrop{position, 20, 20})) << position;
  }
}

TEST(LabelAnchorPoint, CornersEdgeMiddlesAndCentre) {
  // Indexed by position code, so the order here has to follow the codes.
  const Point expected[] = {{0, 0}, {800, 0}, {400, 0}, {0, 600}, {800, 600}, {400, 600}, {400, 300}};
  for (int position = 0; position <= 6; ++position)
    EXPECT_EQ(LabelAnchorPoint(position, 800, 600), expected[position]) << position;
  // A code outside 0 to 6 gives the centre, with odd sizes halved downwards: 1921 / 2 = 960.
  EXPECT_EQ(LabelAnchorPoint(-1, 1921, 1081), (Point{960, 540}));
}

}  // namespace
}  // namespace gd
