/*
 * Holds the mixing functions to exact integer results. Noise supplies repeatable pictures with
 * varied alpha, and the expected values come from a rounding formula written out per channel.
 * MixOver, tested that way, then serves as the reference for the single-pass fades.
 */
#include "draw/mix.h"

#include <gtest/gtest.h>

#include <random>

namespace gd {
namespace {

Bitmap32 Noise(int w, int h, uint32_t seed) {
  std::mt19937 random(seed);
  Bitmap32 p(w, h);
  for (Pixel32& px : p.Pixels()) px = random();
  return p;
}

TEST(Mix, Div255RoundsToNearestOverTheWholeRange) {
  for (uint32_t x = 0; x <= 255 * 255; ++x) {
    // Adding 255 before dividing by 510 rounds x / 255 to nearest: 127 gives 509 / 510 = 0, 128
    // gives 511 / 510 = 1.
    ASSERT_EQ(Div255(x), (x * 2 + 255) / 510) << x;
  }
}

TEST(Mix, MixOverMatchesThePerChannelFormula) {
  Bitmap32 dst = Noise(5, 4, 1);
  const Bitmap32 before = dst;
  const Bitmap32 src = Noise(5, 4, 2);
  MixOver(dst, 0, 0, src, src.Bounds(), 200);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 5; ++x) {
      // The pixel's alpha is scaled by 200 and rounded before it weighs the channels: alpha 128
      // gives 51455 / 510 = 100.
      const uint32_t a = (PixelAlpha(src.At(x, y)) * 200 * 2 + 255) / 510;
      for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t s = (src.At(x, y) >> shift) & 0xFF, d = (before.At(x, y) >> shift) & 0xFF;
        const uint32_t want = ((s * a + d * (255 - a)) * 2 + 255) / 510;
        ASSERT_EQ((dst.At(x, y) >> shift) & 0xFF, want) << x << "," << y << " shift " << shift;
      }
    }
  }
}

TEST(Mix, MixOverCutsWhatFallsOutside) {
  Bitmap32 dst(4, 4, 0xFF000000u);
  const Bitmap32 src(3, 3, 0xFFFFFFFFu);
  MixOver(dst, 2, -1, src, src.Bounds(), 255);
  int white = 0;
  for (Pixel32 p : dst.Pixels()) white += p == 0xFFFFFFFFu;
  EXPECT_EQ(white, 4);  // columns 2..3, rows 0..1
  EXPECT_EQ(dst.At(3, 1), 0xFFFFFFFFu);
  EXPECT_EQ(dst.At(1, 1), 0xFF000000u);
}

TEST(Mix, OnePassFadesEqualCopyThenBlend) {
  const Bitmap32 under = Noise(7, 3, 3);
  const Bitmap32 over = Noise(7, 3, 4);
  Bitmap32 opaque = over;
  opaque.SetAlpha(255);
  for (int v : {1, 23, 128, 254, 255}) {
    Bitmap32 want = under;
    MixOver(want, 0, 0, opaque, opaque.Bounds(), static_cast<uint8_t>(v));
    Bitmap32 got(7, 3);
    // `over` keeps its random alpha here, so equality shows that the fade takes it as opaque.
    MixOpaque(got, under, over, static_cast<uint8_t>(v));
    EXPECT_EQ(got, want) << v;

    Bitmap32 black(7, 3, 0);
    MixOver(black, 0, 0, opaque, opaque.Bounds(), static_cast<uint8_t>(v));
    FadeFromBlack(got, over, static_cast<uint8_t>(v));
    EXPECT_EQ(got, black) << v;
  }
}

}  // namespace
}  // namespace gd
