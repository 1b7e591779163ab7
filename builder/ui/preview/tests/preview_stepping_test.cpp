/*
 * Checks where a video's panel lands for each position code, and which item Previous and Next
 * choose. Both tests run tables of cases through the functions. The panel test swaps chance for
 * FarRandom, which makes random places predictable and also shows which ranges were requested.
 */
#include "builder/ui/preview/preview_stepping.h"

#include <gtest/gtest.h>

#include <vector>

namespace gd {
namespace {

// random(n) answers n - 1 (the far end), and records what it was asked.
struct FarRandom {
  // A pointer, so that copies of this functor still record into the test's own vector.
  std::vector<int>* asked;
  int operator()(int n) const {
    asked->push_back(n);
    return n > 0 ? n - 1 : 0;
  }
};

struct PanelCase {
  const char* what;
  int code, W, H, vw, vh;
  Rect expected;
  std::vector<int> randomAsked;
};

// The panel is one pixel larger each way than the video. For code 3, 320 x 240 becomes 321 x 241,
// leaving 1024 - 321 = 703 and 768 - 241 = 527 free; the far ends are 702 and 526.
TEST(VideoPanelRect, ByCode) {
  const PanelCase cases[] = {
      {"1 fills the screen", 1, 1024, 768, 320, 240, {0, 0, 1024, 768}, {}},
      {"0 fits 321 x 241, one pixel wider and higher", 0, 1024, 768, 320, 240, {1, 0, 1024, 769}, {}},
      {"0 with a wide video", 0, 1024, 768, 399, 199, {0, 128, 1025, 641}, {}},
      {"2 centres the video's size plus one", 2, 1024, 768, 320, 240, {352, 264, 673, 505}, {}},
      {"4 as 2 when it fits", 4, 800, 600, 159, 119, {320, 240, 480, 360}, {}},
      {"2 too wide is fitted", 2, 800, 600, 1600, 600, {0, 150, 801, 451}, {}},
      {"4 too high is fitted", 4, 800, 600, 300, 900, {300, 0, 501, 601}, {}},
      {"3 at a random place in the free space", 3, 1024, 768, 320, 240, {702, 526, 1023, 767}, {703, 527}},
      {"5 the same", 5, 800, 600, 199, 99, {599, 499, 799, 599}, {600, 500}},
      {"unknown codes as 3", 9, 800, 600, 199, 99, {599, 499, 799, 599}, {600, 500}},
      {"3 too large: the fitted size at a random place", 3, 800, 600, 1600, 600, {0, 298, 801, 599}, {299}},
      {"5 exactly the screen's size: no free space", 5, 800, 600, 800, 600, {0, 0, 801, 601}, {}},
  };
  for (const PanelCase& c : cases) {
    std::vector<int> asked;
    EXPECT_EQ(VideoPanelRect(c.code, c.W, c.H, c.vw, c.vh, FarRandom{&asked}), c.expected) << c.what;
    // The order counts, horizontal before vertical, and an axis without free space must not ask at
    // all.
    EXPECT_EQ(asked, c.randomAsked) << c.what;
  }
}

TEST(PreviewStepping, PreviousAndNextWrapAround) {
  struct Case {
    std::optional<size_t> selected;
    size_t count;
    std::optional<size_t> previous, next;
  };
  // With no selection, Previous starts at the last item and Next at the first; an empty list gives
  // nothing.
  const Case cases[] = {
      {0, 3, 2, 1},
      {1, 3, 0, 2},
      {2, 3, 1, 0},
      {std::nullopt, 3, 2, 0},
      {0, 1, 0, 0},
      {std::nullopt, 0, std::nullopt, std::nullopt},
      {5, 3, 2, 0},  // a stale selection past the end
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PreviousItem(c.selected, c.count), c.previous) << c.selected.value_or(99) << " of " << c.count;
    EXPECT_EQ(NextItem(c.selected, c.count), c.next) << c.selected.value_or(99) << " of " << c.count;
  }
}

}  // namespace
}  // namespace gd
