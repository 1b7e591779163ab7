/*
 * Checks the order in which successive pictures are given to screens: the first to every screen,
 * the later ones to a single screen each, counting up from 0 and wrapping at the screen count. A
 * helper draws a run of turns for comparison with a literal list. The second test changes the
 * count between draws to see where the rotation resumes.
 */
#include "saver/slideshow/screen_turns.h"

#include <gtest/gtest.h>

#include <vector>

namespace gd {
namespace {

constexpr int kAll = ScreenTurns::kEveryScreen;

// Advances `turns` by `pictures` steps, so it also serves just to reach a state. Peek is compared
// with Take on a copy, which leaves the real sequence where it was.
std::vector<int> Turns(ScreenTurns& turns, int pictures) {
  std::vector<int> taken;
  for (int i = 0; i < pictures; ++i) {
    EXPECT_EQ(turns.Peek(), [&] {
      ScreenTurns copy = turns;
      return copy.Take();
    }()) << "Peek tells what Take gives";
    taken.push_back(turns.Take());
  }
  return taken;
}

TEST(ScreenTurns, TheFirstPictureGoesEverywhereThenEachScreenInTurnThePrimaryFirst) {
  struct Case {
    int screens;
    std::vector<int> turns;
  };
  const Case cases[] = {
      {1, {kAll, 0, 0, 0}},
      {2, {kAll, 0, 1, 0, 1}},
      {3, {kAll, 0, 1, 2, 0, 1, 2, 0}},
      {0, {kAll, 0, 0}},  // no screen reported still leaves the main window
  };
  for (const Case& c : cases) {
    ScreenTurns turns(c.screens);
    EXPECT_EQ(Turns(turns, static_cast<int>(c.turns.size())), c.turns) << c.screens << " screens";
  }
}

TEST(ScreenTurns, AfterTheMonitorsChangeTheTurnGoesOnOrBackToThePrimary) {
  ScreenTurns removed(3);
  Turns(removed, 3);  // everywhere, 0, 1: screen 2 is next
  removed.SetScreenCount(2);
  EXPECT_EQ(Turns(removed, 3), (std::vector<int>{0, 1, 0}));

  ScreenTurns added(2);
  Turns(added, 3);  // everywhere, 0, 1: screen 0 is next
  // The turn had already wrapped to 0 under the old count, so the new screen 2 waits until 0 and 1
  // have had theirs.
  added.SetScreenCount(3);
  EXPECT_EQ(Turns(added, 4), (std::vector<int>{0, 1, 2, 0}));

  ScreenTurns kept(3);
  Turns(kept, 2);  // everywhere, 0: screen 1 is next
  kept.SetScreenCount(2);
  EXPECT_EQ(kept.Peek(), 1);

  ScreenTurns atStart(2);
  atStart.SetScreenCount(3);
  EXPECT_EQ(atStart.Peek(), kAll) << "before the first picture it still goes everywhere";
  EXPECT_EQ(atStart.ScreenCount(), 3);
}

}  // namespace
}  // namespace gd
