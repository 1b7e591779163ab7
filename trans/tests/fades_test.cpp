/*
 * Checks the fading effects down to single pixel values, mostly by replaying an effect on a canvas
 * that keeps a picture after each frame. AfterFrames() leaves out the last frame, which Pixels()
 * holds. PlayEffect runs the effect alone, while Execute adds the final full copy unless
 * NoFinalFrame is set.
 */
#include <gtest/gtest.h>

#include <vector>

#include "draw/mix.h"
#include "trans/fade_unfolds.h"
#include "trans/memory_canvas.h"
#include "trans/tests/test_pictures.h"

namespace gd {
namespace {

using testing::Replay;

// The counts fit an opacity that rises by a whole step and stays below 255. A step of 23 gives 11
// frames and ends at 253, a step of 3 gives 84 and ends at 252, and a step of 1 gives 254.
TEST(Fades, CrossfadeFrameCountFollowsTheOpacityStep) {
  struct Case {
    int steps, frames;
  } cases[] = {{32, 11}, {200, 84}, {800, 254}, {4, 1}};
  for (const Case& c : cases) {
    Replay r(115, c.steps, 9, 7);
    EXPECT_EQ(r.PlayEffect(), c.frames) << c.steps;
  }
}

TEST(Fades, CrossfadeFramesMixOldAndNewByTheOpacity) {
  const Bitmap32 old_picture(6, 4, 0xFF204060u);
  const Bitmap32 new_picture(6, 4, 0xFFF0C0A0u);
  Replay r(115, 32, old_picture, new_picture);
  r.PlayEffect();
  const auto& frames = r.canvas.AfterFrames();
  ASSERT_EQ(frames.size(), 10u);  // the eleventh is Pixels()
  for (size_t i = 0; i < frames.size(); ++i) {
    // The weight of the new picture. In the first frame it is 23, so red is 0xF0 * 23 + 0x20 * 232
    // = 12944 before the division by 255, about 50.8.
    const uint32_t v = 23 * (i + 1);
    const Pixel32 p = frames[i].At(5, 3);
    EXPECT_EQ(PixelRed(p), Div255(0xF0 * v + 0x20 * (255 - v))) << i;
    EXPECT_EQ(PixelBlue(p), Div255(0xA0 * v + 0x60 * (255 - v))) << i;
  }
}

TEST(Fades, CrossfadeMixesStraightIntoAMemoryCanvasWithTheSameFrames) {
  // A window refuses mixed frames: the worker mixes into its work picture and
  // draws that. A picture in memory takes them straight, with no copy between.
  Replay direct(115, 32, 37, 23);
  Replay drawn(115, 32, 37, 23);
  drawn.canvas.SetPaintInPlace(false);
  EXPECT_EQ(direct.PlayEffect(), 11);
  EXPECT_EQ(drawn.PlayEffect(), 11);
  EXPECT_EQ(direct.canvas.AfterFrames(), drawn.canvas.AfterFrames());
  EXPECT_EQ(direct.canvas.Pixels(), drawn.canvas.Pixels());
  ASSERT_EQ(direct.canvas.Paints().size(), 11u);
  ASSERT_EQ(drawn.canvas.Paints().size(), 11u);
  for (size_t i = 0; i < 11; ++i) {
    // The recorded source tells the two routes apart: the new picture when the canvas mixed the
    // frame itself, the work picture when the worker did.
    EXPECT_EQ(direct.canvas.Paints()[i].source, &direct.worker->NewPicture()) << i;
    EXPECT_EQ(drawn.canvas.Paints()[i].source, &drawn.worker->WorkPicture()) << i;
  }
}

TEST(MemoryCanvas, MixesFramesOnlyOfItsOwnSize) {
  const Bitmap32 under = testing::MarkedPicture(9, 5, testing::kOldTag);
  const Bitmap32 over = testing::MarkedPicture(9, 5, testing::kNewTag);
  Bitmap32 expected(9, 5);
  MixOpaque(expected, under, over, 77);

  Bitmap32 same(9, 5, 0xFF123456u);
  EXPECT_TRUE(MemoryCanvas(same).MixFrame(under, over, 77));
  EXPECT_EQ(same, expected);

  // One size is off in width only, the other in height only. A refused call must leave the picture
  // untouched.
  for (const Size size : {Size{10, 5}, Size{9, 4}}) {
    const Bitmap32 before(size.width, size.height, 0xFF123456u);
    Bitmap32 other = before;
    EXPECT_FALSE(MemoryCanvas(other).MixFrame(under, over, 77)) << size.width << "x" << size.height;
    EXPECT_EQ(other, before);
  }
}

TEST(Fades, FadeToBlackDimsTheOldThenRaisesTheNew) {
  // With white on both sides each channel equals the current strength, so one green value
  // describes a frame.
  const Bitmap32 white(3, 2, 0xFFFFFFFFu);
  Replay r(116, 32, white, white);
  EXPECT_EQ(r.PlayEffect(), 11);
  std::vector<int> levels;
  for (const Bitmap32& f : r.canvas.AfterFrames()) levels.push_back(PixelGreen(f.At(1, 1)));
  levels.push_back(PixelGreen(r.canvas.Pixels().At(1, 1)));
  // The level moves by 46 a frame, twice the crossfade's 23: five frames fall from 209 to 25, six
  // rise from 22 to 252. The end at 252 and not 255 shows that no final copy was made.
  EXPECT_EQ(levels, (std::vector<int>{209, 163, 117, 71, 25, 22, 68, 114, 160, 206, 252}));
}

TEST(FadeUnfolds, FromLeftAtPreviewSizeLeadsWithASoftBand) {
  Replay r(117, 32, 119, 95);
  EXPECT_EQ(r.PlayEffect(), 32);
  const auto& p = r.canvas.Paints();
  // Frame 1: the fold's 4-pixel window, then the 12-pixel band right of it.
  ASSERT_GE(p.size(), 2u);
  EXPECT_EQ(p[0].to, (Rect{0, 0, 4, 95}));
  EXPECT_EQ(p[0].source, &r.worker->NewPicture());
  EXPECT_EQ(p[1].to, (Rect{4, 0, 16, 95}));
  EXPECT_EQ(p[1].source, &r.worker->WorkPicture());
  const Bitmap32& first = r.canvas.AfterFrames().at(0);
  const std::vector<uint8_t> ramp = FadeRamp(12, true);
  for (int x = 0; x < 12; ++x) {
    // The tag is the top byte of a marked pixel, so tag 0 leaves it free for the ramp value as
    // alpha. The ramp counts from the band's left edge, column 4.
    const Pixel32 n = testing::Marked(4 + x, 50, 0) | (uint32_t{ramp[x]} << 24);
    const Pixel32 o = testing::Marked(4 + x, 50, testing::kOldTag);
    EXPECT_EQ(first.At(4 + x, 50), MixPixel(n, o, ramp[x])) << x;
  }
  EXPECT_EQ(first.At(16, 50), testing::Marked(16, 50, testing::kOldTag));
}

TEST(FadeUnfolds, FrameCountsAndTheirLastFrameWithoutTheFinalCopy) {
  // Without the final copy, the effect's own last frame has to complete the picture.
  testing::FlagGuard no_final(NoFinalFrame, true);
  struct Case {
    int effect, frames;
  } cases[] = {{117, 8}, {118, 9}, {119, 8}, {120, 9}};
  for (const Case& c : cases) {
    Replay r(c.effect, 8, 80, 60);
    r.worker->Execute();
    EXPECT_EQ(r.worker->FrameCount(), c.frames) << c.effect;
    EXPECT_EQ(r.canvas.Pixels(), testing::MarkedPicture(80, 60, testing::kNewTag)) << c.effect;
  }
}

TEST(FadeUnfolds, ABandOnePixelWideIsOpaque) {
  // Widths up to 10 give a one-pixel band, whose ramp would divide by zero.
  Replay r(118, 4, 9, 5);
  EXPECT_EQ(r.PlayEffect(), 5);
  // Frame 1: fold (6..9), band column 5 showing the new picture at full strength.
  const Bitmap32& first = r.canvas.AfterFrames().at(0);
  // The tag is 0xFF and not kNewTag because the ramp's 255 has replaced the alpha of the new
  // picture.
  EXPECT_EQ(first.At(5, 2), testing::Marked(5, 2, 0xFF));
  EXPECT_EQ(first.At(4, 2), testing::Marked(4, 2, testing::kOldTag));
}

}  // namespace
}  // namespace gd
