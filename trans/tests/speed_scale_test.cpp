/*
 * Checks how a window width and a speed from 1 to 10 become a number of transition steps: fixed
 * tables for widths 800 and 1024, a formula for the others, and limits for extreme input.
 */
#include "trans/speed_scale.h"

#include <gtest/gtest.h>

namespace gd {
namespace {

TEST(SpeedScale, TunedWidthsUseTheirTables) {
  const int w800[] = {800, 600, 400, 200, 100, 60, 40, 20, 8, 4};
  const int w1024[] = {1024, 768, 400, 256, 128, 64, 32, 16, 8, 4};
  for (int speed = 1; speed <= 10; ++speed) {
    EXPECT_EQ(TransitionStepsFor(800, speed), w800[speed - 1]) << speed;
    EXPECT_EQ(TransitionStepsFor(1024, speed), w1024[speed - 1]) << speed;
  }
}

TEST(SpeedScale, OtherWidthsRoundTheQuotientDownToAMultipleOfFour) {
  struct Case {
    // 1366 / 3 is 455, which drops to 452; 152 / 10 is 15, which drops to 12.
    int width, speed, steps;
  } cases[] = {{1280, 4, 320}, {1366, 3, 452}, {1920, 7, 272}, {1366, 1, 1364}, {152, 10, 12}};
  for (const Case& c : cases) EXPECT_EQ(TransitionStepsFor(c.width, c.speed), c.steps) << c.width;
}

TEST(SpeedScale, NarrowWindowsAndBadSpeedsStayUsable) {
  EXPECT_EQ(TransitionStepsFor(30, 10), 4);  // the formula alone would give 0
  EXPECT_EQ(TransitionStepsFor(0, 5), 4);
  // Speeds outside the range count as the nearest valid one.
  EXPECT_EQ(TransitionStepsFor(1280, 0), TransitionStepsFor(1280, 1));
  EXPECT_EQ(TransitionStepsFor(1280, 99), TransitionStepsFor(1280, 10));
}

}  // namespace
}  // namespace gd
