/*
 * Checks how GifFrameComposer turns a GIF's partial frames into full pictures. The tests build a
 * DecodedGif from solid rectangles and read single pixels after Render(index). A frame is drawn
 * over what its predecessor's disposal left behind, so the result for one index depends on the
 * frames before it. Looping, jumping ahead, see-through pixels, overhanging frames and indices
 * outside the list are covered too.
 */
#include "draw/gif_composer.h"

#include <gtest/gtest.h>

namespace gd {
namespace {

constexpr Pixel32 kRed = MakePixel(255, 0, 0);
constexpr Pixel32 kGreen = MakePixel(0, 255, 0);
constexpr Pixel32 kBlue = MakePixel(0, 0, 255);
constexpr Pixel32 kClear = 0;

GifRawFrame Frame(int left, int top, int w, int h, Pixel32 fill, GifDisposal disposal) {
  GifRawFrame f;
  f.pixels.SetSize(w, h, fill);
  f.left = left;
  f.top = top;
  f.disposal = disposal;
  return f;
}

// A 4 x 4 GIF: a red full frame, then a 2 x 2 green frame at (1, 1) with the
// given disposal, then a 1 x 1 blue frame at (3, 3).
DecodedGif ThreeFrames(GifDisposal second) {
  DecodedGif gif;
  gif.width = gif.height = 4;
  gif.frames.push_back(Frame(0, 0, 4, 4, kRed, GifDisposal::kKeep));
  gif.frames.push_back(Frame(1, 1, 2, 2, kGreen, second));
  gif.frames.push_back(Frame(3, 3, 1, 1, kBlue, GifDisposal::kKeep));
  return gif;
}

TEST(GifFrameComposer, DisposalDecidesWhatTheNextFrameDrawsOver) {
  struct Case {
    GifDisposal disposal;
    Pixel32 centreInFrame2;
  };
  // Disposal takes effect only when the next frame is drawn, so frame 1 shows green in all three
  // cases. Pixel (1, 1), which the blue frame does not touch, then tells them apart: green kept,
  // cleared to transparent, or back to frame 0's red.
  const Case cases[] = {
      {GifDisposal::kKeep, kGreen},
      {GifDisposal::kRestoreBackground, kClear},
      {GifDisposal::kRestorePrevious, kRed},
  };
  for (const Case& c : cases) {
    const DecodedGif gif = ThreeFrames(c.disposal);
    GifFrameComposer composer(gif);
    EXPECT_EQ(composer.Render(0).At(1, 1), kRed);
    const Bitmap32& f1 = composer.Render(1);
    EXPECT_EQ(f1.At(1, 1), kGreen);
    EXPECT_EQ(f1.At(2, 2), kGreen);
    EXPECT_EQ(f1.At(0, 0), kRed);  // outside the frame: frame 0 stays
    EXPECT_EQ(f1.At(3, 3), kRed);
    const Bitmap32& f2 = composer.Render(2);
    EXPECT_EQ(f2.At(1, 1), c.centreInFrame2) << static_cast<int>(c.disposal);
    EXPECT_EQ(f2.At(3, 3), kBlue);
    // Disposal is limited to the rectangle of the frame it belongs to, so this corner stays red
    // even when frame 1 is cleared.
    EXPECT_EQ(f2.At(0, 0), kRed);
  }
}

TEST(GifFrameComposer, LoopingBackToFrameZeroStartsOver) {
  const DecodedGif gif = ThreeFrames(GifDisposal::kKeep);
  GifFrameComposer composer(gif);
  composer.Render(0);
  composer.Render(1);
  composer.Render(2);
  const Bitmap32& again = composer.Render(0);
  EXPECT_EQ(again.At(1, 1), kRed);
  EXPECT_EQ(again.At(3, 3), kRed);
  // Jumping ahead composes the frames in between.
  GifFrameComposer fresh(gif);
  const Bitmap32& f2 = fresh.Render(2);
  EXPECT_EQ(f2.At(1, 1), kGreen);
  EXPECT_EQ(f2.At(3, 3), kBlue);
}

TEST(GifFrameComposer, TransparentPixelsShowWhatIsBelowAndUncoveredAreasStayClear) {
  DecodedGif gif;
  gif.width = gif.height = 4;
  GifRawFrame small = Frame(0, 0, 2, 2, kRed, GifDisposal::kKeep);
  gif.frames.push_back(small);
  GifRawFrame holed = Frame(0, 0, 2, 2, kBlue, GifDisposal::kKeep);
  holed.pixels.Set(0, 0, kClear);
  holed.transparent = true;
  gif.frames.push_back(holed);
  // Frames reaching past the logical screen are cut, not written out of bounds.
  gif.frames.push_back(Frame(3, 3, 5, 5, kGreen, GifDisposal::kKeep));
  GifFrameComposer composer(gif);
  EXPECT_EQ(composer.Render(0).At(3, 3), kClear);
  const Bitmap32& f1 = composer.Render(1);
  EXPECT_EQ(f1.At(0, 0), kRed);
  EXPECT_EQ(f1.At(1, 1), kBlue);
  const Bitmap32& f2 = composer.Render(2);
  // Of the 5 x 5 frame only its first pixel falls on the 4 x 4 canvas. Pixel (2, 2) lies in none
  // of the frames.
  EXPECT_EQ(f2.At(3, 3), kGreen);
  EXPECT_EQ(f2.At(2, 2), kClear);
  // One flagged frame is enough to make the whole GIF count as transparent.
  EXPECT_TRUE(gif.Transparent());
  EXPECT_FALSE(ThreeFrames(GifDisposal::kKeep).Transparent());
}

TEST(GifFrameComposer, OutOfRangeFramesLeaveTheCanvas) {
  const DecodedGif gif = ThreeFrames(GifDisposal::kKeep);
  GifFrameComposer composer(gif);
  // Before a first valid frame the result has no pixels at all; it is not a cleared 4 x 4 canvas.
  EXPECT_TRUE(composer.Render(-1).Empty());
  composer.Render(1);
  EXPECT_EQ(composer.Render(7).At(1, 1), kGreen);
}

}  // namespace
}  // namespace gd
