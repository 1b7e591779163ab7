/*
 * Checks where pictures land on the screen for each size-and-position code, and the Fit scaling
 * beneath it. The random source is passed in, so one test makes it predictable to compare exact
 * rectangles, while another draws real random numbers and checks only the bounds.
 */
#include "saver/slideshow/item_layout.h"

#include <gtest/gtest.h>

#include <random>

namespace gd {
namespace {

TEST(ItemLayout, PictureRectForEveryCode) {
  // Always picks the middle of the range, which makes the random places exact. A 2024 wide picture
  // has 1000 columns too many on a 1024 screen, so random(1000) = 500 puts its left edge at -500.
  const RandomInt half = [](int n) { return n / 2; };
  struct Case {
    int code, W, H, w, h;
    Rect expected;
  } cases[] = {
      {0, 1024, 768, 400, 300, {0, 0, 1024, 768}},
      {0, 1024, 768, 400, 200, {0, 128, 1024, 640}},
      {0, 1024, 768, 300, 400, {224, 0, 800, 768}},
      {1, 1024, 768, 10, 10, {0, 0, 1024, 768}},
      {2, 1024, 768, 2000, 1000, {-488, -116, 1512, 884}},
      {4, 1024, 768, 2000, 1000, {0, 128, 1024, 640}},
      {4, 1024, 768, 400, 300, {312, 234, 712, 534}},
      {3, 1024, 768, 1024, 768, {0, 0, 1024, 768}},
      {3, 1024, 768, 24, 68, {500, 350, 524, 418}},       // random(1000) = 500, random(700) = 350
      {3, 1024, 768, 2024, 768, {-500, 0, 1524, 768}},    // too wide: moved left
      {5, 1024, 768, 24, 68, {500, 350, 524, 418}},
      {5, 1024, 768, 2000, 500, {0, 256, 1024, 512}},     // fit top 256 -> random(512) = 256
      {9, 1024, 768, 400, 400, {128, 0, 896, 768}},       // unknown code: as 5 when too big
  };
  // Code 0 scales 400 x 200 by 2.56 to 1024 x 512 and centres it at top (768 - 512) / 2 = 128.
  // Code 2 keeps 2000 x 1000 and centres it with the edges cut off, from (1024 - 2000) / 2 = -488.
  for (const Case& c : cases)
    EXPECT_EQ(PictureRectFor(c.code, c.W, c.H, c.w, c.h, half), c.expected)
        << "code " << c.code << " " << c.w << "x" << c.h;
}

TEST(ItemLayout, FitRoundsHalvesToEvenAndCentres) {
  // A picture without width has no proportions to keep, so it gets the whole area.
  EXPECT_EQ(Fit(1024, 768, 0, 5), (Rect{0, 0, 1024, 768}));
  EXPECT_EQ(Fit(1024, 768, 400, 300), (Rect{0, 0, 1024, 768}));
  // 100 x 3 / 8 = 37.5 -> 38 (even); 100 x 5 / 8 = 62.5 -> 62 (even).
  EXPECT_EQ(Fit(100, 100, 8, 3), (Rect{0, 31, 100, 69}));
  EXPECT_EQ(Fit(100, 100, 8, 5), (Rect{0, 19, 100, 81}));
  EXPECT_EQ(Fit(1024, 768, 300, 600), (Rect{320, 0, 704, 768}));
}

TEST(ItemLayout, RandomPlacesStayWhereTheRulesPutThem) {
  std::mt19937 rng(5);
  // The distribution needs n - 1 to be at least 0, so this source serves only positive ranges.
  const RandomInt random = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  for (int i = 0; i < 200; ++i) {
    const Rect small = PictureRectFor(3, 1024, 768, 200, 100, random);
    ASSERT_GE(small.left, 0);
    ASSERT_LE(small.right, 1024);
    ASSERT_GE(small.top, 0);
    ASSERT_LE(small.bottom, 768);
    // 4000 x 1000 fits to 1024 x 256, which leaves only the top edge free to vary.
    const Rect big = PictureRectFor(5, 1024, 768, 4000, 1000, random);
    ASSERT_EQ(big.Width(), 1024);
    ASSERT_EQ(big.Height(), 256);
    ASSERT_GE(big.top, 0);
    ASSERT_LE(big.bottom, 768);
  }
}

}  // namespace
}  // namespace gd
