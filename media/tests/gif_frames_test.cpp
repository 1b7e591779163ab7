// Animated GIF frames read with the system's imaging component, on real files.
#include "media/gif_frames.h"

#include <gtest/gtest.h>

#include <string>

#include "media/picture_decoder.h"

namespace gd {
namespace {

// Each byte becomes one wide character, so the folder and the file name have to be ASCII.
std::wstring Fixture(const std::string& name) {
  const std::string path = std::string(GD_FIXTURES) + "/" + name;
  return std::wstring(path.begin(), path.end());
}

// The test framework builds this fixture anew for each test, so com_ exists before the body runs
// and outlives the body's locals.
class GifFrames : public ::testing::Test {
  win::ComScope com_;
};

TEST_F(GifFrames, FramesCarryTheirDelaysOffsetsAndLooping) {
  const auto gif = ReadGifFrames(Fixture("anim.gif"));
  ASSERT_TRUE(gif);
  EXPECT_EQ(gif->width, 8);
  EXPECT_EQ(gif->height, 8);
  EXPECT_TRUE(gif->loops);
  ASSERT_EQ(gif->frames.size(), 3u);
  const int delays[] = {100, 200, 300};
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(gif->frames[i].delayMs, delays[i]) << i;
  // Raw frames keep their own size: this one covers x 2 to 5 and y 3 to 4 of the 8x8 canvas.
  const GifRawFrame& patch = gif->frames[2];
  EXPECT_EQ(patch.left, 2);
  EXPECT_EQ(patch.top, 3);
  EXPECT_EQ(patch.pixels.Width(), 4);
  EXPECT_EQ(patch.pixels.Height(), 2);

  // Composed, the patch lies over the green frame.
  GifFrameComposer composer(*gif);
  EXPECT_EQ(composer.Render(0).At(4, 4), MakePixel(255, 0, 0));
  const Bitmap32& last = composer.Render(2);
  // (3, 4) lies inside the patch and shows its blue; the two corners lie outside it and keep the
  // green beneath.
  EXPECT_EQ(last.At(3, 4), MakePixel(0, 0, 255));
  EXPECT_EQ(last.At(0, 0), MakePixel(0, 255, 0));
  EXPECT_EQ(last.At(7, 7), MakePixel(0, 255, 0));
}

TEST_F(GifFrames, WithoutTheLoopingExtensionTheGifPlaysOnce) {
  const auto gif = ReadGifFrames(Fixture("once.gif"));
  ASSERT_TRUE(gif);
  EXPECT_FALSE(gif->loops);
  ASSERT_EQ(gif->frames.size(), 2u);
  EXPECT_EQ(gif->frames[1].disposal, GifDisposal::kRestoreBackground);
}

TEST_F(GifFrames, StillPicturesGiveOneFrameAndNonPicturesNone) {
  const auto still = ReadGifFrames(Fixture("split.gif"));
  ASSERT_TRUE(still);
  EXPECT_EQ(still->frames.size(), 1u);
  EXPECT_FALSE(still->loops);
  // A file that cannot be opened gives nullopt, not a result with zero frames.
  EXPECT_FALSE(ReadGifFrames(Fixture("missing.gif")));
}

}  // namespace
}  // namespace gd
