/*
 * Checks the monitor arithmetic on plain rectangles, without needing real monitors. Tables of
 * cases cover how a reported monitor list becomes an ordered screen list, and how screens are
 * matched up again after the monitors change. A few direct checks then cover how many screens
 * count for items.
 */
#include "saver/window/monitor_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gd {
namespace {

// Takes a size where Rect holds right and bottom edges: Area(1024, 0, 800, 600) is {1024, 0, 1824,
// 600}.
Rect Area(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }

// No monitor in the table below has this rectangle, so finding it in a result proves the fallback
// was used.
const Rect kFallback = Area(0, 0, 640, 480);

// The primary is picked by its flag, then by position (0, 0), then by being first. The others keep
// their reported order, while equal rectangles collapse into one and those without width or height
// drop out. With a mirror listed before the flagged primary, the three entries become two screens:
// the primary, then the 800 x 600 one.
TEST(ScreenAreas, OneScreenPerMonitorThePrimaryFirstThenTheSystemsOrder) {
  struct Case {
    std::string what;
    std::vector<Monitor> monitors;
    std::vector<Rect> screens;
  };
  const Rect primary = Area(0, 0, 1024, 768);
  const Case cases[] = {
      {"one monitor", {{primary, true}}, {primary}},
      {"a second monitor right of the primary",
       {{primary, true}, {Area(1024, 0, 800, 600), false}},
       {primary, Area(1024, 0, 800, 600)}},
      {"three monitors of three sizes, one left of the primary",
       {{primary, true}, {Area(-800, 0, 800, 600), false}, {Area(1024, 0, 1280, 720), false}},
       {primary, Area(-800, 0, 800, 600), Area(1024, 0, 1280, 720)}},
      {"the system lists the primary last",
       {{Area(-1280, -200, 1280, 720), false}, {Area(1024, 100, 800, 600), false}, {primary, true}},
       {primary, Area(-1280, -200, 1280, 720), Area(1024, 100, 800, 600)}},
      {"a monitor above the primary and one with a gap beside it",
       {{primary, true}, {Area(100, -600, 800, 600), false}, {Area(1124, 100, 1280, 720), false}},
       {primary, Area(100, -600, 800, 600), Area(1124, 100, 1280, 720)}},
      {"no flag: the monitor at (0, 0) is the primary",
       {{Area(-800, 0, 800, 600), false}, {primary, false}},
       {primary, Area(-800, 0, 800, 600)}},
      {"no flag and none at (0, 0): the first one",
       {{Area(10, 10, 800, 600), false}, {Area(900, 10, 640, 480), false}},
       {Area(10, 10, 800, 600), Area(900, 10, 640, 480)}},
      {"a mirrored pair gives one screen",
       {{primary, true}, {Area(1024, 0, 800, 600), false}, {primary, false}},
       {primary, Area(1024, 0, 800, 600)}},
      {"a mirror listed before the flagged primary",
       {{Area(1024, 0, 800, 600), false}, {primary, false}, {primary, true}},
       {primary, Area(1024, 0, 800, 600)}},
      {"monitors without pixels are left out",
       {{Area(0, 0, 0, 768), false}, {primary, true}, {Area(1024, 0, 800, 0), false}},
       {primary}},
      {"nothing reported: the fallback", {}, {kFallback}},
      {"only empty monitors: the fallback", {{Area(5, 5, 0, 0), true}}, {kFallback}},
  };
  // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and `what` names the
  // row that failed.
  for (const Case& c : cases) EXPECT_EQ(ScreenAreas(c.monitors, kFallback), c.screens) << c.what;
}

// Entry i of `kept` is the old index of the screen now at i, or -1 for a new one. Removing the
// middle of {a, b, c} leaves {a, c} and gives {0, 2}.
TEST(ScreensKept, AScreenWhoseMonitorStayedKeepsItsIndex) {
  const Rect a = Area(0, 0, 1024, 768);
  const Rect b = Area(1024, 0, 800, 600);
  const Rect c = Area(-1280, 0, 1280, 720);
  struct Case {
    std::string what;
    std::vector<Rect> before, now;
    std::vector<int> kept;
  };
  // Only an identical rectangle matches: the same corner with a new resolution gives -1, and so
  // does the same size at a new place.
  const Case cases[] = {
      {"nothing changed", {a, b, c}, {a, b, c}, {0, 1, 2}},
      {"a monitor added", {a, b}, {a, b, c}, {0, 1, -1}},
      {"the middle monitor removed", {a, b, c}, {a, c}, {0, 2}},
      {"the primary's resolution changed", {a, b}, {Area(0, 0, 800, 600), b}, {-1, 1}},
      {"a monitor moved", {a, b}, {a, Area(-800, 0, 800, 600)}, {0, -1}},
      {"all gone but one new", {a, b}, {Area(0, 0, 1920, 1080)}, {-1}},
  };
  // Inside this loop `c` is the table row and hides the rectangle `c` above.
  for (const Case& c : cases) EXPECT_EQ(ScreensKept(c.before, c.now), c.kept) << c.what;
}

TEST(ItemScreenCount, AllScreensUnlessTwoMonitorsAreTurnedOff) {
  // The flag cuts any larger count to one, and a count of zero is raised to one.
  EXPECT_EQ(ItemScreenCount(3, false), 3);
  EXPECT_EQ(ItemScreenCount(3, true), 1);
  EXPECT_EQ(ItemScreenCount(1, false), 1);
  EXPECT_EQ(ItemScreenCount(1, true), 1);
  EXPECT_EQ(ItemScreenCount(0, false), 1);  // the main window is always there
}

}  // namespace
}  // namespace gd
