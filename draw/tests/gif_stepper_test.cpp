/*
 * Checks how an animated GIF is played back: which frame each tick yields, how long until the next
 * one, and what the composed picture looks like. Small GIFs are built in memory, so no decoder is
 * involved. One test walks a table of delays tick by tick and compares the peeked frame, the drawn
 * frame and the wait. The other steps a three-frame GIF to its end, collects the composed pictures
 * and probes single pixels to tell the disposal modes apart.
 */
#include "draw/gif_stepper.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <optional>
#include <vector>

#include "draw/color.h"

namespace gd {
namespace {

constexpr Pixel32 kRed = MakePixel(255, 0, 0);
constexpr Pixel32 kGreen = MakePixel(0, 255, 0);
constexpr Pixel32 kBlue = MakePixel(0, 0, 255);
constexpr int32_t kBackground = 0x336699;

DecodedGif WithDelays(std::initializer_list<int> delays, bool loops) {
  DecodedGif gif;
  gif.width = gif.height = 2;
  gif.loops = loops;
  for (int delay : delays) {
    GifRawFrame f;
    f.pixels.SetSize(2, 2, kRed);
    f.delayMs = delay;
    gif.frames.push_back(std::move(f));
  }
  return gif;
}

TEST(GifStepper, EachFrameStaysForItsDelayAndADelayOfZeroHoldsTheFrame) {
  // Stands in the wait field of a tick: the frame is drawn but no further tick is due. An entry
  // that is itself nullopt means the tick draws nothing at all.
  constexpr std::nullopt_t kStays = std::nullopt;
  struct Case {
    const char* name;
    DecodedGif gif;
    std::vector<std::optional<GifTick>> ticks;  // nullopt: the tick draws nothing
  };
  // With delays 100, 200, 300 and no looping, the third tick gives frame 2 without a wait although
  // its delay is 300, because no frame follows it.
  const Case cases[] = {
      {"normal delays, looping",
       WithDelays({100, 200, 300}, true),
       {GifTick{0, 100}, GifTick{1, 200}, GifTick{2, 300}, GifTick{0, 100}, GifTick{1, 200}}},
      {"normal delays, not looping: stops on the last frame",
       WithDelays({100, 200, 300}, false),
       {GifTick{0, 100}, GifTick{1, 200}, GifTick{2, kStays}, std::nullopt, std::nullopt}},
      {"delays of 1 ms step at once",
       WithDelays({1, 1}, true),
       {GifTick{0, 1}, GifTick{1, 1}, GifTick{0, 1}, GifTick{1, 1}}},
      {"a delay of 0 in the middle holds that frame, looping or not",
       WithDelays({100, 0, 300}, true),
       {GifTick{0, 100}, GifTick{1, kStays}, std::nullopt, std::nullopt}},
      {"a delay of 0 on the first frame",
       WithDelays({0, 100}, false),
       {GifTick{0, kStays}, std::nullopt}},
      {"a delay of 0 on the last frame of a looping GIF",
       WithDelays({100, 0}, true),
       {GifTick{0, 100}, GifTick{1, kStays}, std::nullopt}},
      {"one frame that loops", WithDelays({50}, true), {GifTick{0, 50}, GifTick{0, 50}}},
      {"no frames", WithDelays({}, true), {std::nullopt}},
  };
  for (const Case& c : cases) {
    GifStepper stepper(c.gif, kBackground);
    for (size_t k = 0; k < c.ticks.size(); ++k) {
      const std::optional<GifTick>& expected = c.ticks[k];
      // Asked before Tick, which advances the stepper; afterwards it would name the following
      // frame.
      EXPECT_EQ(stepper.NextFrame(), expected ? std::optional<int>(expected->frame) : std::nullopt)
          << c.name << ", tick " << k;
      const std::optional<GifTick> tick = stepper.Tick();
      // Must stop the test on a mismatch, since expected is dereferenced below whenever tick has a
      // value.
      ASSERT_EQ(tick.has_value(), expected.has_value()) << c.name << ", tick " << k;
      if (tick) {
        EXPECT_EQ(tick->frame, expected->frame) << c.name << ", tick " << k;
        EXPECT_EQ(tick->nextTickMs, expected->nextTickMs) << c.name << ", tick " << k;
      }
    }
  }
}

// A 4 x 4 GIF: a red full frame with a hole at (0, 0), a 2 x 2 green frame at
// (1, 1) with the given disposal, and a 1 x 1 blue frame at (3, 3).
DecodedGif HoledFrames(GifDisposal second, bool transparent) {
  DecodedGif gif;
  gif.width = gif.height = 4;
  GifRawFrame first;
  first.pixels.SetSize(4, 4, kRed);
  first.pixels.Set(0, 0, 0);
  first.transparent = transparent;
  GifRawFrame middle;
  middle.pixels.SetSize(2, 2, kGreen);
  // The green frame covers (1, 1) to (2, 2), so it touches neither the hole at (0, 0) nor the blue
  // pixel at (3, 3), and each probe answers for one frame.
  middle.left = middle.top = 1;
  middle.disposal = second;
  GifRawFrame last;
  last.pixels.SetSize(1, 1, kBlue);
  last.left = last.top = 3;
  gif.frames = {first, middle, last};
  return gif;
}

TEST(GifStepper, TransparentPixelsOfATransparentGifTakeTheBackgroundColourAfterEveryDisposal) {
  // Carries the background's colour, so it differs from the plain 0 expected in the opaque rows.
  const Pixel32 cleared = ColorToPixel(static_cast<Color>(kBackground), 0);
  struct Case {
    GifDisposal disposal;
    bool transparent;
    Pixel32 hole;            // (0, 0) in every frame
    Pixel32 centreInFrame2;  // (1, 1) once the green frame is disposed of
  };
  const Case cases[] = {
      {GifDisposal::kKeep, true, cleared, kGreen},
      {GifDisposal::kRestoreBackground, true, cleared, cleared},
      {GifDisposal::kRestorePrevious, true, cleared, kRed},
      // Without a transparent colour the frames are drawn as they are composed.
      {GifDisposal::kKeep, false, 0, kGreen},
      {GifDisposal::kRestoreBackground, false, 0, 0},
  };
  for (const Case& c : cases) {
    const DecodedGif gif = HoledFrames(c.disposal, c.transparent);
    GifStepper stepper(gif, kBackground);
    const std::string name = "disposal " + std::to_string(static_cast<int>(c.disposal)) +
                             (c.transparent ? ", transparent" : ", opaque");
    // The loop ends only when Tick returns nothing, so HoledFrames has to describe a GIF that does
    // not loop.
    std::vector<Bitmap32> frames;
    while (const auto tick = stepper.Tick()) frames.push_back(stepper.Frame(tick->frame));
    ASSERT_EQ(frames.size(), 3u) << name;
    for (const Bitmap32& f : frames) EXPECT_EQ(f.At(0, 0), c.hole) << name;
    EXPECT_EQ(frames[0].At(1, 1), kRed) << name;
    // Disposal takes effect when the next frame is composed, so the green is still here whatever
    // the mode and only frames[2] shows the difference.
    EXPECT_EQ(frames[1].At(1, 1), kGreen) << name;
    EXPECT_EQ(frames[2].At(1, 1), c.centreInFrame2) << name;
    EXPECT_EQ(frames[2].At(3, 3), kBlue) << name;
    // A frame drawn again (the preview after a label drag) is the same picture.
    EXPECT_EQ(stepper.Frame(1).At(1, 1), kGreen) << name;
    EXPECT_EQ(stepper.Frame(1).At(0, 0), c.hole) << name;
  }
}

}  // namespace
}  // namespace gd
