/*
 * Tests the helpers that pick and label a video's standing picture, using plain numbers and small
 * bitmaps, so no clip is opened or decoded. The helpers are checked apart from one another, and a
 * failure points at one function.
 */
#include "media/video_still.h"

#include <gtest/gtest.h>

namespace gd {
namespace {

TEST(VideoStill, LooksATenthInFirstThenFurther) {
  const auto times = StillCandidateTimes(100 * kMediaTicksPerSecond);
  ASSERT_EQ(times.size(), 4u);
  EXPECT_EQ(times[0], 10 * kMediaTicksPerSecond);
  for (size_t i = 1; i < times.size(); ++i) EXPECT_GT(times[i], times[i - 1]);
  EXPECT_LT(times.back(), 100 * kMediaTicksPerSecond);
  const auto unknown = StillCandidateTimes(0);
  ASSERT_FALSE(unknown.empty());
  EXPECT_EQ(unknown[0], 0);
}

TEST(VideoStill, TheFirstFrameThatIsNotDarkOrElseTheBrightest) {
  EXPECT_EQ(ChooseStill({120, 200, 30}), 0u);
  EXPECT_EQ(ChooseStill({0, 3, 90, 200}), 2u);        // a fade-in from black
  // The limit itself still counts as dark: a luma of 24 is passed over and 25 is taken.
  EXPECT_EQ(ChooseStill({kDarkStillLuma, kDarkStillLuma + 1}), 1u);
  // 20 stands at index 1 and again at 3; the earlier one has to win.
  EXPECT_EQ(ChooseStill({5, 20, 12, 20}), 1u);       // a dark clip: its brightest frame
  EXPECT_EQ(ChooseStill({0, 0, 0}), 0u);
  EXPECT_EQ(ChooseStill({}), 0u);
}

TEST(VideoStill, MeanLumaWeighsTheChannels) {
  EXPECT_EQ(MeanLuma(Bitmap32(4, 4, MakePixel(0, 0, 0))), 0);
  EXPECT_EQ(MeanLuma(Bitmap32(4, 4, MakePixel(255, 255, 255))), 255);
  EXPECT_GT(MeanLuma(Bitmap32(2, 2, MakePixel(0, 255, 0))), MeanLuma(Bitmap32(2, 2, MakePixel(255, 0, 0))));
  EXPECT_GT(MeanLuma(Bitmap32(2, 2, MakePixel(255, 0, 0))), MeanLuma(Bitmap32(2, 2, MakePixel(0, 0, 255))));
  Bitmap32 half(2, 1, MakePixel(0, 0, 0));
  half.Set(1, 0, MakePixel(255, 255, 255));
  // One black and one white pixel average 127.5, which integer division cuts to 127.
  EXPECT_EQ(MeanLuma(half), 127);
  EXPECT_EQ(MeanLuma(Bitmap32()), 0);
}

TEST(VideoStill, LengthsAsAUserReadsThem) {
  // 59.6 must round before it is split into minutes, or it would read 0:60.
  const struct {
    double seconds;
    const char* text;
  } cases[] = {{0, ""}, {0.2, "0:01"}, {3.0, "0:03"}, {3.4, "0:03"}, {59.6, "1:00"}, {754, "12:34"},
               {3723, "1:02:03"}};
  for (const auto& c : cases)
    EXPECT_EQ(VideoLengthText(static_cast<MediaTime>(c.seconds * kMediaTicksPerSecond)), c.text) << c.seconds;
}

}  // namespace
}  // namespace gd
