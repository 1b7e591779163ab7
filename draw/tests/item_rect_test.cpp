#include "draw/item_rect.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>

namespace gd {
namespace {

TEST(ItemRect, SlideshowRectForEveryCode) {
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
  for (const Case& c : cases)
    EXPECT_EQ(PictureRectFor(c.code, c.W, c.H, c.w, c.h, half, kSlideshowItemRules), c.expected)
        << "code " << c.code << " " << c.w << "x" << c.h;
}

TEST(ItemRect, FitRoundsHalvesToEvenAndCentres) {
  EXPECT_EQ(Fit(1024, 768, 0, 5), (Rect{0, 0, 1024, 768}));
  EXPECT_EQ(Fit(1024, 768, 400, 300), (Rect{0, 0, 1024, 768}));
  // 100 x 3 / 8 = 37.5 -> 38 (even); 100 x 5 / 8 = 62.5 -> 62 (even).
  EXPECT_EQ(Fit(100, 100, 8, 3), (Rect{0, 31, 100, 69}));
  EXPECT_EQ(Fit(100, 100, 8, 5), (Rect{0, 19, 100, 81}));
  EXPECT_EQ(Fit(1024, 768, 300, 600), (Rect{320, 0, 704, 768}));
}

TEST(ItemRect, RandomPlacesStayWhereTheRulesPutThem) {
  std::mt19937 rng(5);
  const RandomInt random = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  for (int i = 0; i < 200; ++i) {
    const Rect small = PictureRectFor(3, 1024, 768, 200, 100, random, kSlideshowItemRules);
    ASSERT_GE(small.left, 0);
    ASSERT_LE(small.right, 1024);
    ASSERT_GE(small.top, 0);
    ASSERT_LE(small.bottom, 768);
    const Rect big = PictureRectFor(5, 1024, 768, 4000, 1000, random, kSlideshowItemRules);
    ASSERT_EQ(big.Width(), 1024);
    ASSERT_EQ(big.Height(), 256);
    ASSERT_GE(big.top, 0);
    ASSERT_LE(big.bottom, 768);
  }
}

// The builder's previews on a 1024 x 768 screen, every code against a picture
// smaller than the screen, larger on both sides, only wider, only taller, and
// without pixels. random(n) = n / 4 tells random places from centred ones.
TEST(ItemRect, BuilderRectForEveryCodeAndPictureShape) {
  const RandomInt quarter = [](int n) { return n / 4; };
  struct Shape {
    const char* name;
    int w, h;
  };
  const Shape shapes[] = {{"smaller", 400, 200}, {"larger", 2048, 1536}, {"wider", 2000, 500},
                          {"taller", 300, 1000}, {"empty", 0, 0}};
  const Rect expected[6][5] = {
      // code 0: the truncating fit, centred in the slack
      {{0, 128, 1024, 640}, {0, 0, 1024, 768}, {0, 256, 1024, 512}, {397, 0, 627, 768}, {0, 0, 1024, 768}},
      // code 1: the whole screen
      {{0, 0, 1024, 768}, {0, 0, 1024, 768}, {0, 0, 1024, 768}, {0, 0, 1024, 768}, {0, 0, 1024, 768}},
      // code 2: own size, centred (hanging off the top-left when larger)
      {{312, 284, 712, 484}, {-512, -384, 1536, 1152}, {-488, 134, 1512, 634}, {362, -116, 662, 884},
       {512, 384, 512, 384}},
      // code 3: own size at random(|W - w|), random(|H - h|), negated where the picture is larger
      {{156, 142, 556, 342}, {-256, -192, 1792, 1344}, {-244, 67, 1756, 567}, {181, -58, 481, 942},
       {256, 192, 256, 192}},
      // code 4: as 2 when it fits, otherwise as 0
      {{312, 284, 712, 484}, {0, 0, 1024, 768}, {0, 256, 1024, 512}, {397, 0, 627, 768}, {512, 384, 512, 384}},
      // code 5: as 3 when it fits, otherwise the fitted size at random(W - width), random(H - height)
      {{156, 142, 556, 342}, {0, 0, 1024, 768}, {0, 128, 1024, 384}, {198, 0, 428, 768}, {256, 192, 256, 192}},
  };
  for (int code = 0; code < 6; ++code) {
    for (size_t s = 0; s < std::size(shapes); ++s) {
      EXPECT_EQ(PictureRectFor(code, 1024, 768, shapes[s].w, shapes[s].h, quarter, kBuilderItemRules),
                expected[code][s])
          << "code " << code << ", " << shapes[s].name;
    }
  }
}

// Where the two programs' placements part, each keeps its own rule.
TEST(ItemRect, TheProgramsDifferOnlyWhereTheirRulesSay) {
  const RandomInt last = [](int n) { return n - 1; };
  // Code 0 on an odd screen width with an odd fitted width: the slideshow centres
  // each half from the middle and loses a pixel, the builder centres the slack.
  EXPECT_EQ(PictureRectFor(0, 101, 100, 11, 20, last, kSlideshowItemRules), (Rect{23, 0, 77, 100}));
  EXPECT_EQ(PictureRectFor(0, 101, 100, 11, 20, last, kBuilderItemRules), (Rect{23, 0, 78, 100}));
  // Code 4 too big: 100 x 3 / 8 = 37.5 rounds to 38 in the slideshow, truncates to 37 in the builder.
  EXPECT_EQ(PictureRectFor(4, 100, 100, 800, 300, last, kSlideshowItemRules), (Rect{0, 31, 100, 69}));
  EXPECT_EQ(PictureRectFor(4, 100, 100, 800, 300, last, kBuilderItemRules), (Rect{0, 31, 100, 68}));
  // Code 5 too big: 1024 x 503 / 2000 = 257.54; the slideshow's height 258 is centred
  // at 255 and moved to random(510); the builder's 257 goes to random(768 - 257).
  EXPECT_EQ(PictureRectFor(5, 1024, 768, 2000, 503, last, kSlideshowItemRules), (Rect{0, 509, 1024, 767}));
  EXPECT_EQ(PictureRectFor(5, 1024, 768, 2000, 503, last, kBuilderItemRules), (Rect{0, 510, 1024, 767}));
  // Everywhere else they agree.
  const RandomInt half = [](int n) { return n / 2; };
  for (int code = 0; code < 6; ++code) {
    for (const Size size : {Size{400, 300}, Size{400, 200}, Size{2000, 1000}, Size{1024, 768}, Size{24, 64}}) {
      EXPECT_EQ(PictureRectFor(code, 1024, 768, size.width, size.height, half, kSlideshowItemRules),
                PictureRectFor(code, 1024, 768, size.width, size.height, half, kBuilderItemRules))
          << "code " << code << " " << size.width << "x" << size.height;
    }
  }
}

TEST(ItemRect, OwnSizeCodesAreThoseThatDrawUnscaled) {
  EXPECT_TRUE(DrawsAtOwnSize(2, 100, 100, 500, 500));
  EXPECT_TRUE(DrawsAtOwnSize(3, 100, 100, 500, 500));
  EXPECT_TRUE(DrawsAtOwnSize(4, 100, 100, 100, 100));
  EXPECT_TRUE(DrawsAtOwnSize(5, 100, 100, 10, 100));
  EXPECT_FALSE(DrawsAtOwnSize(4, 100, 100, 101, 100));
  EXPECT_FALSE(DrawsAtOwnSize(5, 100, 100, 100, 101));
  EXPECT_FALSE(DrawsAtOwnSize(0, 100, 100, 10, 10));
  EXPECT_FALSE(DrawsAtOwnSize(1, 100, 100, 10, 10));
}

}  // namespace
}  // namespace gd
