#include "draw/item_draw.h"

#include <gtest/gtest.h>

#include "draw/adjust.h"

namespace gd {
namespace {

constexpr Pixel32 kRed = MakePixel(255, 0, 0);
constexpr Pixel32 kBlue = MakePixel(0, 0, 255);
constexpr Pixel32 kGreen = MakePixel(0, 255, 0);

TEST(ItemDraw, MaskShowsOnlyItsWhiteHalfOfTheItem) {
  Bitmap32 composed(40, 20, kBlue);
  Bitmap32 item(10, 10, kRed);
  Bitmap32 mask(10, 10, MakePixel(0, 0, 0));
  mask.FillRect({0, 0, 5, 10}, MakePixel(255, 255, 255));
  DrawItem(composed, item, &mask, {0, 0, 40, 20}, false);
  EXPECT_EQ(composed.At(2, 10), kRed);
  EXPECT_EQ(composed.At(37, 10), kBlue);
  // Without a mask the whole rectangle is the item, made opaque first.
  Bitmap32 plain(40, 20, kBlue);
  Bitmap32 transparentRed(10, 10, MakePixel(255, 0, 0, 0));
  DrawItem(plain, transparentRed, nullptr, {10, 5, 30, 15}, false);
  EXPECT_EQ(plain.At(20, 10), kRed);
  EXPECT_EQ(plain.At(5, 10), kBlue);
  EXPECT_EQ(plain.At(20, 2), kBlue);
}

TEST(ItemDraw, GifTransparencyLetsTheBackgroundThrough) {
  Bitmap32 composed(10, 10, kBlue);
  Bitmap32 frame(10, 10, kRed);
  frame.FillRect({5, 0, 10, 10}, 0);  // transparent half
  DrawItem(composed, frame, nullptr, {0, 0, 10, 10}, true);
  EXPECT_EQ(composed.At(2, 5), kRed);
  EXPECT_EQ(composed.At(8, 5), kBlue);
}

TEST(ItemDraw, GreyscaleKeepsATransparentPicturesHoles) {
  // A GIF frame: red on the left, transparent on the right.
  Bitmap32 frame(4, 1, kRed);
  frame.Set(3, 0, 0);
  AdjustItemPicture(frame, kGreyscale | kMirror, true);
  // Mirrored: the hole is now on the left; greyscale of red is 26, still opaque.
  EXPECT_EQ(PixelAlpha(frame.At(0, 0)), 0);
  EXPECT_EQ(frame.At(3, 0), MakePixel(26, 26, 26));
  Bitmap32 composed(4, 1, kBlue);
  DrawItem(composed, frame, nullptr, {0, 0, 4, 1}, true);
  EXPECT_EQ(composed.At(0, 0), kBlue);
  EXPECT_EQ(composed.At(2, 0), MakePixel(26, 26, 26));
  // An opaque picture is adjusted as AdjustImage does it (made opaque when drawn).
  Bitmap32 photo(2, 1, kRed);
  photo.Set(1, 0, kGreen);
  Bitmap32 expected = photo;
  AdjustImage(expected, kGreyscale | kFlip | kMirror);
  AdjustItemPicture(photo, kGreyscale | kFlip | kMirror, false);
  EXPECT_EQ(photo, expected);
}

TEST(ItemDraw, TilesCoverTheTargetFromTheTopLeft) {
  Bitmap32 tile(3, 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) tile.Set(x, y, MakePixel(static_cast<uint8_t>(x * 80), y == 0 ? 20 : 200, 7));
  }
  Bitmap32 target(8, 5, kBlue);
  TilePicture(target, tile);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 8; ++x) ASSERT_EQ(target.At(x, y), tile.At(x % 3, y % 2)) << x << "," << y;
  // A picture without pixels leaves the target as it was.
  Bitmap32 untouched(8, 5, kBlue);
  TilePicture(untouched, Bitmap32(0, 4));
  TilePicture(untouched, Bitmap32(4, 0));
  EXPECT_EQ(untouched, Bitmap32(8, 5, kBlue));
}

}  // namespace
}  // namespace gd
