/*
 * Drives SlideshowSequence through its display orders and checks which items come up, what happens
 * to the transition selection, and how long an item stays. A sequence is first started, which
 * settles the first item, and each later choice settles the one after it, so NextItem tells what
 * is pending and not what is on screen. The selection string is passed into these calls and may
 * come back empty, which is how a sequence drops transitions. Generators have fixed seeds, so a
 * failing run can be repeated.
 */
#include "saver/slideshow/slideshow_sequence.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

namespace gd {
namespace {

// The 0 means the item has no interval of its own, so the default applies.
std::vector<SequenceItem> Items(int n, const std::string& ext = ".jpg") {
  return std::vector<SequenceItem>(static_cast<size_t>(n), SequenceItem{0, ext});
}

// The items shown by `steps` steps from the start.
std::vector<int> Shown(SlideshowSequence& s, int steps, std::string& effects) {
  // Each item is noted before the next choice, so the first entry is the one Start settled.
  // Afterwards the sequence is one choice ahead: after 7 steps over 4 items the list ends with 2
  // and item 3 is pending.
  std::vector<int> shown;
  s.Start(effects);
  for (int i = 0; i < steps; ++i) {
    shown.push_back(s.NextItem());
    s.ChooseNextCounter(effects);
  }
  return shown;
}

TEST(SlideshowSequence, SequentialWithAndWithoutSplash) {
  std::mt19937 rng(1);
  std::string effects = "\x01\x02";
  SlideshowSequence plain(Items(4), 0, false, rng);
  EXPECT_EQ(Shown(plain, 7, effects), (std::vector<int>{0, 1, 2, 3, 0, 1, 2}));
  SlideshowSequence splash(Items(4), 0, true, rng);
  // With a splash, item 0 appears once and later rounds run over 1 to 3 only.
  EXPECT_EQ(Shown(splash, 9, effects), (std::vector<int>{0, 1, 2, 3, 1, 2, 3, 1, 2}));
  EXPECT_EQ(effects, "\x01\x02");
}

TEST(SlideshowSequence, BackGoesToThePreviousItemAndWraps) {
  std::mt19937 rng(1);
  std::string effects = "\x01";
  SlideshowSequence s(Items(4), 0, false, rng);
  s.Start(effects);           // next 0
  s.ChooseNextCounter(effects);  // showing 0, next 1
  s.ChooseNextCounter(effects);  // showing 1, next 2
  s.ChooseNextCounter(effects);  // showing 2, next 3
  // Item 2 is on screen and 3 is pending, so Back has to land two before the pending item, on 1.
  s.Back(effects);
  EXPECT_EQ(s.NextItem(), 1);
  // At item 0 Back wraps to the last item.
  SlideshowSequence t(Items(4), 0, false, rng);
  t.Start(effects);
  t.ChooseNextCounter(effects);  // showing 0, next 1
  // Two before the pending item 1 would be -1, which wraps to 3.
  t.Back(effects);
  EXPECT_EQ(t.NextItem(), 3);
  // Back counts once: the following choice goes forward again.
  t.ChooseNextCounter(effects);
  EXPECT_EQ(t.NextItem(), 0);
}

TEST(SlideshowSequence, RandomShowsEveryItemOncePerRoundAndNeverTwiceInARow) {
  for (uint32_t seed = 0; seed < 50; ++seed) {
    std::mt19937 rng(seed);
    std::string effects = "\x01";
    SlideshowSequence s(Items(5), 1, false, rng);
    const std::vector<int> shown = Shown(s, 40, effects);
    // 40 steps over 5 items make 8 rounds. A set of five entries keeps size 5 only when none
    // repeats, so each round must hold every item.
    for (size_t round = 0; round < 8; ++round) {
      const std::set<int> seen(shown.begin() + round * 5, shown.begin() + round * 5 + 5);
      EXPECT_EQ(seen.size(), 5u) << "seed " << seed << " round " << round;
    }
    // Also covers the border between rounds, such as entries 4 and 5, which the sets above cannot
    // see.
    for (size_t i = 1; i < shown.size(); ++i) ASSERT_NE(shown[i], shown[i - 1]) << "seed " << seed;
  }
}

TEST(SlideshowSequence, ShuffleRepeatsOneFixedOrder) {
  std::mt19937 rng(7);
  std::string effects = "\x01";
  SlideshowSequence s(Items(6), 2, false, rng);
  const std::vector<int> shown = Shown(s, 24, effects);
  const std::vector<int> first(shown.begin(), shown.begin() + 6);
  EXPECT_EQ(std::set<int>(first.begin(), first.end()).size(), 6u);
  // Entry 6 must equal entry 0, entry 7 entry 1 and so on: the order is drawn once and then
  // repeated, not drawn again each round.
  for (size_t i = 6; i < shown.size(); ++i) EXPECT_EQ(shown[i], first[i % 6]) << i;
}

// Once the splash has gone, only item 1 is left to show. The change from item 0 to 1 still needs a
// transition, but from then on item 1 would replace itself, so the second choice empties the
// selection.
TEST(SlideshowSequence, SplashWithTwoItemsDropsTransitionsAfterTheFirstChange) {
  std::mt19937 rng(3);
  std::string effects = "\x05";
  SlideshowSequence s(Items(2), 0, true, rng);
  s.Start(effects);
  EXPECT_EQ(s.NextItem(), 0);
  s.ChooseNextCounter(effects);  // from the splash: item 1 comes by a transition
  EXPECT_EQ(s.NextItem(), 1);
  EXPECT_EQ(effects, "\x05");
  s.ChooseNextCounter(effects);  // item 1 again and again, without transitions
  EXPECT_EQ(s.NextItem(), 1);
  EXPECT_EQ(effects, "");
}

TEST(SlideshowSequence, OneItemClearsTheSelectionAndFlashKeepsTheTimer) {
  std::mt19937 rng(3);
  std::string effects = "\x05";
  SlideshowSequence still(Items(1), 1, false, rng);
  // A single item never changes, so Start already empties the selection, even with the random
  // order used here.
  still.Start(effects);
  EXPECT_EQ(still.NextItem(), 0);
  EXPECT_EQ(effects, "");
  EXPECT_FALSE(still.SingleFlashItem());
  // The extension is matched without regard to letter case, and the answer is true only when the
  // Flash item is the only one.
  EXPECT_TRUE(SlideshowSequence(Items(1, ".SwF"), 0, false, rng).SingleFlashItem());
  EXPECT_TRUE(SlideshowSequence(Items(1, ".fla"), 0, false, rng).SingleFlashItem());
  EXPECT_FALSE(SlideshowSequence(Items(2, ".swf"), 0, false, rng).SingleFlashItem());
}

TEST(SlideshowSequence, NoItemsNeverHang) {
  std::mt19937 rng(3);
  std::string effects = "\x05";
  SlideshowSequence none(Items(0), 0, true, rng);
  none.Start(effects);
  EXPECT_EQ(none.NextItem(), -1);
}

TEST(SlideshowSequence, UnknownOrdersPlaySequentially) {
  for (const int32_t order : {-1, 3, 99, INT32_MIN, INT32_MAX}) {
    EXPECT_EQ(KnownDisplayOrder(order), kSequentialOrder) << order;
    for (const bool splash : {false, true}) {
      // Two generators with the same seed keep the runs independent: neither sequence can use up
      // numbers meant for the other, so any difference comes from the order value.
      std::mt19937 sequential_rng(5), unknown_rng(5);
      std::string sequential_effects = "\x01\x02", unknown_effects = "\x01\x02";
      SlideshowSequence sequential(Items(4), 0, splash, sequential_rng);
      SlideshowSequence unknown(Items(4), order, splash, unknown_rng);
      const std::vector<int> shown = Shown(unknown, 9, unknown_effects);
      EXPECT_EQ(shown, Shown(sequential, 9, sequential_effects)) << order << " splash " << splash;
      // Agreement alone would also hold if both sequences were wrong in the same way, so the
      // second item is pinned to 1 as well.
      EXPECT_EQ(shown[1], 1) << order << " splash " << splash;
      EXPECT_EQ(unknown_effects, sequential_effects) << order;
      // Stepping back must agree too, not just going forward.
      unknown.Back(unknown_effects);
      sequential.Back(sequential_effects);
      EXPECT_EQ(unknown.NextItem(), sequential.NextItem()) << order << " splash " << splash;
    }
  }
  EXPECT_EQ(KnownDisplayOrder(1), kRandomOrder);
  EXPECT_EQ(KnownDisplayOrder(2), kShuffleOrder);
}

// The item's own seconds count only when positive, and an index outside the list (-1 or 9) uses
// the default. The result stays between 1 and INT32_MAX: 2000000000 s would be 2000000000000 ms
// and is cut to INT32_MAX, while a default of -4 s is raised to 1 ms.
TEST(SlideshowSequence, IntervalFromItemOrDefaultAndKeptValid) {
  std::mt19937 rng(3);
  std::vector<SequenceItem> items = {{0, ".jpg"}, {12, ".jpg"}, {-3, ".jpg"}, {2000000000, ".jpg"}};
  SlideshowSequence s(items, 0, false, rng);
  EXPECT_EQ(s.IntervalMs(5, 0), 5000);
  EXPECT_EQ(s.IntervalMs(5, 1), 12000);
  EXPECT_EQ(s.IntervalMs(5, 2), 5000);
  EXPECT_EQ(s.IntervalMs(5, -1), 5000);
  EXPECT_EQ(s.IntervalMs(5, 9), 5000);
  EXPECT_EQ(s.IntervalMs(5, 3), INT32_MAX);
  EXPECT_EQ(s.IntervalMs(-4, 0), 1);
  EXPECT_EQ(s.IntervalMs(600, 0), 600000);
}

// The item's speed decides whether its selection counts: -1 means it has none, so both values come
// from the show's defaults. Otherwise both come from the item, even when its selection is empty.
TEST(SlideshowSequence, ItemsUseTheirOwnTransitionOnlyWithTheirOwnSpeed) {
  const struct {
    std::string itemSelection;
    int32_t itemSpeed;
    TransitionChoice expected;
  } cases[] = {
      {"\x07", -1, {"\x01\x02", 5}},  // a selection without a speed is ignored
      {"\x07", 9, {"\x07", 9}},
      {"", 3, {"", 3}},                // an own empty selection: no transition
  };
  for (const auto& c : cases) {
    const TransitionChoice got = ChooseTransition("\x01\x02", 5, c.itemSelection, c.itemSpeed);
    EXPECT_EQ(got.selection, c.expected.selection);
    EXPECT_EQ(got.speed, c.expected.speed);
  }
}

}  // namespace
}  // namespace gd
