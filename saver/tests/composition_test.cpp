/*
 * Checks the painting of slideshow backgrounds and the keying of logos on bitmaps of a few pixels,
 * where each expected colour can be worked out by hand. The picture is red and the style's two
 * colours are both blue, so a probe tells at once whether picture or background reached it.
 */
#include "saver/slideshow/composition.h"

#include <gtest/gtest.h>

#include "package/records.h"

namespace gd {
namespace {

constexpr Pixel32 kRed = MakePixel(255, 0, 0);
constexpr Pixel32 kBlue = MakePixel(0, 0, 255);

TEST(Composition, BackgroundPictureModes) {
  Bitmap32 picture(3, 2, kRed);
  const BackgroundStyle tile{RgbColor(0, 0, 255), RgbColor(0, 0, 255), 1, 0};
  Bitmap32 tiled(8, 5);
  PaintBackground(tiled, tile, &picture);
  // 8 x 5 is no multiple of the 3 x 2 picture, so the cut-off tiles at the right and bottom edges
  // must be painted too.
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 8; ++x) ASSERT_EQ(tiled.At(x, y), kRed) << x << "," << y;

  BackgroundStyle centre = tile;
  centre.pictureMode = 2;
  Bitmap32 centred(9, 6);
  PaintBackground(centred, centre, &picture);
  // The picture starts at ((9 - 3) / 2, (6 - 2) / 2) = (3, 2) and covers columns 3 to 5 and rows 2
  // to 3; the blue probes lie one column outside it.
  EXPECT_EQ(centred.At(3, 2), kRed);
  EXPECT_EQ(centred.At(5, 3), kRed);
  EXPECT_EQ(centred.At(2, 2), kBlue);
  EXPECT_EQ(centred.At(6, 2), kBlue);

  // Centre falls back to stretch (fit) when the picture is larger.
  Bitmap32 big(20, 10, kRed);
  Bitmap32 small(10, 10);
  PaintBackground(small, centre, &big);
  EXPECT_EQ(small.At(5, 5), kRed);
  EXPECT_EQ(small.At(5, 0), kBlue);  // fitted to 10 x 5 in the middle

  // Without a picture: the gradient (equal colours give one colour).
  Bitmap32 plain(4, 4);
  PaintBackground(plain, {RgbColor(1, 2, 3), RgbColor(1, 2, 3), 2, 1}, nullptr);
  for (Pixel32 p : plain.Pixels()) ASSERT_EQ(p, MakePixel(1, 2, 3));
}

TEST(Composition, LogoTransparentColourDisappearsEverywhere) {
  Bitmap32 decoded(4, 1, MakePixel(10, 20, 30));
  decoded.Set(2, 0, MakePixel(200, 0, 0));
  const Bitmap32 logo = PrepareLogo(decoded, RgbColor(10, 20, 30));
  EXPECT_EQ(logo.At(0, 0), 0u);
  EXPECT_EQ(logo.At(1, 0), 0u);
  // The red pixel cuts this one off from the first two, so keying has to compare each pixel and
  // not spread from a corner.
  EXPECT_EQ(logo.At(3, 0), 0u);
  EXPECT_EQ(logo.At(2, 0), MakePixel(200, 0, 0));
  const Bitmap32 kept = PrepareLogo(decoded, kNoColor);
  EXPECT_EQ(kept.At(0, 0), MakePixel(10, 20, 30));
}

}  // namespace
}  // namespace gd
