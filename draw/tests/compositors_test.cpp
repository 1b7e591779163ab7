#include "draw/compositors.h"

#include <gtest/gtest.h>

#include "draw/adjust.h"

namespace gd {
namespace {

constexpr Pixel32 kRed = MakePixel(255, 0, 0);
constexpr Pixel32 kGreen = MakePixel(0, 255, 0);
constexpr Pixel32 kBlue = MakePixel(0, 0, 255);
constexpr Pixel32 kWhite = MakePixel(255, 255, 255);
constexpr Pixel32 kBlack = MakePixel(0, 0, 0);

const RandomInt kNoRandom = [](int) { return 0; };

CompositorOptions Options(int code, double scale = 0, int adjustments = 0, const Bitmap32* mask = nullptr) {
  CompositorOptions options;
  options.code = code;
  options.scale = scale;
  options.adjustments = adjustments;
  options.mask = mask;
  return options;
}

CompositorPicture Plain(int w, int h, Pixel32 colour) { return {Bitmap32(w, h, colour), {}, false}; }

// Every pixel inside `r` has `inside`, and the pixels just outside each edge (where
// they lie on the target) have `outside`.
void ExpectFilled(const Bitmap32& target, const Rect& r, Pixel32 inside, Pixel32 outside) {
  const Rect visible = r.Intersect(target.Bounds());
  for (int y = visible.top; y < visible.bottom; ++y) {
    for (int x = visible.left; x < visible.right; ++x) {
      ASSERT_EQ(target.At(x, y), inside) << "inside at " << x << "," << y;
    }
  }
  const int midX = (visible.left + visible.right) / 2;
  const int midY = (visible.top + visible.bottom) / 2;
  const Point around[] = {{r.left - 1, midY}, {r.right, midY}, {midX, r.top - 1}, {midX, r.bottom}};
  for (const Point p : around) {
    if (target.Bounds().Contains(p.x, p.y)) {
      EXPECT_EQ(target.At(p.x, p.y), outside) << "outside at " << p.x << "," << p.y;
    }
  }
}

TEST(Compositors, A400x200PictureFitsAndCentresOnA1024x768Screen) {
  struct Case {
    int code;
    Rect expected;
  } cases[] = {{0, {0, 128, 1024, 640}}, {2, {312, 284, 712, 484}}, {1, {0, 0, 1024, 768}},
               {4, {312, 284, 712, 484}}};
  for (const Case& c : cases) {
    Bitmap32 screen(1024, 768, kBlue);
    const Rect r = ComposeItem(screen, 1024, 768, Plain(400, 200, kRed), Options(c.code), kNoRandom);
    EXPECT_EQ(r, c.expected) << "code " << c.code;
    ExpectFilled(screen, c.expected, kRed, kBlue);
  }
}

TEST(Compositors, RandomPlacesComeFromTheGivenRandomFunction) {
  int asked = 0;
  const RandomInt third = [&asked](int n) {
    ++asked;
    return n / 3;
  };
  Bitmap32 screen(1024, 768, kBlue);
  // random(624) = 208, random(568) = 189.
  const Rect own = ComposeItem(screen, 1024, 768, Plain(400, 200, kRed), Options(3), third);
  EXPECT_EQ(own, (Rect{208, 189, 608, 389}));
  ExpectFilled(screen, own, kRed, kBlue);
  EXPECT_EQ(asked, 2);
  // Too big for code 5: fitted to 1024 x 256 and placed at random(0), random(512) = 170.
  Bitmap32 again(1024, 768, kBlue);
  const Rect fitted = ComposeItem(again, 1024, 768, Plain(2000, 500, kGreen), Options(5), third);
  EXPECT_EQ(fitted, (Rect{0, 170, 1024, 426}));
  ExpectFilled(again, fitted, kGreen, kBlue);
}

TEST(Compositors, APictureThatCouldNotBeLoadedDrawsNothing) {
  for (int code = 0; code < 6; ++code) {
    Bitmap32 screen(64, 48, kBlue);
    const Rect r = ComposeItem(screen, 64, 48, CompositorPicture{}, Options(code), kNoRandom);
    EXPECT_EQ(screen, Bitmap32(64, 48, kBlue)) << "code " << code;
    EXPECT_EQ(r, PictureRectFor(code, 64, 48, 0, 0, kNoRandom, kBuilderItemRules));
  }
}

TEST(Compositors, TheTargetIsSizedToTheScreenKeepingItsBackground) {
  Bitmap32 target(10, 10, kBlue);
  ComposeItem(target, 20, 16, Plain(2, 2, kRed), Options(2), kNoRandom);
  ASSERT_EQ(target.Width(), 20);
  ASSERT_EQ(target.Height(), 16);
  EXPECT_EQ(target.At(0, 0), kBlue);
  EXPECT_EQ(target.At(9, 9), kBlue);
  EXPECT_EQ(target.At(15, 12), kBlack);  // where it grew
  EXPECT_EQ(target.At(9, 7), kRed);      // the picture at ((20 - 2) / 2, (16 - 2) / 2)
}

TEST(Compositors, TheScaleFactorAndTheOwnSizeDecideThePlaceNotThePixels) {
  // Scaled by half: a 400 x 200 picture is placed as 200 x 100.
  Bitmap32 screen(1024, 768, kBlue);
  const Rect half = ComposeItem(screen, 1024, 768, Plain(400, 200, kRed), Options(2, 0.5), kNoRandom);
  EXPECT_EQ(half, (Rect{412, 334, 612, 434}));
  ExpectFilled(screen, half, kRed, kBlue);
  // Decoded at a quarter of its own size: still placed and drawn at its own size.
  Bitmap32 again(1024, 768, kBlue);
  const CompositorPicture reduced{Bitmap32(100, 50, kRed), {400, 200}, false};
  const Rect own = ComposeItem(again, 1024, 768, reduced, Options(2), kNoRandom);
  EXPECT_EQ(own, (Rect{312, 284, 712, 484}));
  ExpectFilled(again, own, kRed, kBlue);
}

// A picture red on its left half and green on its right, and a mask white on its
// left half and black on its right.
CompositorPicture Halves(int w, int h) {
  CompositorPicture picture = Plain(w, h, kRed);
  picture.pixels.FillRect({w / 2, 0, w, h}, kGreen);
  return picture;
}
Bitmap32 LeftHalfMask(int w, int h) {
  Bitmap32 mask(w, h, kBlack);
  mask.FillRect({0, 0, w / 2, h}, kWhite);
  return mask;
}

TEST(Compositors, MaskAndAdjustmentsOnTheScaledPath) {
  // Stretched (code 1) from 10 x 10 to the whole 100 x 60 screen.
  Bitmap32 screen(100, 60, kBlue);
  ComposeItem(screen, 100, 60, Halves(10, 10), Options(1, 0, kMirror), kNoRandom);
  EXPECT_EQ(screen.At(10, 30), kGreen);  // mirrored: green on the left
  EXPECT_EQ(screen.At(90, 30), kRed);
  const Bitmap32 mask = LeftHalfMask(10, 10);
  Bitmap32 masked(100, 60, kBlue);
  ComposeItem(masked, 100, 60, Halves(10, 10), Options(1, 0, 0, &mask), kNoRandom);
  EXPECT_EQ(masked.At(10, 30), kRed);
  EXPECT_EQ(masked.At(90, 30), kBlue);  // cut away: the background shows
}

TEST(Compositors, MaskAndAdjustmentsOnTheOwnSizePath) {
  // Code 2: the 10 x 4 picture unscaled at (45, 28) on 100 x 60, pixel for pixel.
  const Bitmap32 mask = LeftHalfMask(10, 4);
  Bitmap32 screen(100, 60, kBlue);
  const Rect r = ComposeItem(screen, 100, 60, Halves(10, 4),
                             Options(2, 0, kMirror | kGreyscale, &mask), kNoRandom);
  ASSERT_EQ(r, (Rect{45, 28, 55, 32}));
  const Pixel32 greyGreen = MakePixel(153, 153, 153);  // 0.6 x 255 = 153
  for (int y = 28; y < 32; ++y) {
    for (int x = 45; x < 50; ++x) ASSERT_EQ(screen.At(x, y), greyGreen) << x << "," << y;
    for (int x = 50; x < 55; ++x) ASSERT_EQ(screen.At(x, y), kBlue) << x << "," << y;
  }
}

TEST(Compositors, ATransparentGifLetsTheBackgroundThrough) {
  CompositorPicture gif = Plain(4, 4, kRed);
  gif.pixels.FillRect({0, 0, 4, 2}, 0);  // the transparent colour, decoded as alpha 0
  gif.transparentGif = true;
  Bitmap32 screen(8, 8, kBlue);
  ComposeItem(screen, 8, 8, gif, Options(2), kNoRandom);
  EXPECT_EQ(screen.At(3, 2), kBlue);
  EXPECT_EQ(screen.At(3, 5), kRed);
  // Without the flag a picture is drawn opaque, whatever its alpha says.
  gif.transparentGif = false;
  Bitmap32 opaque(8, 8, kBlue);
  ComposeItem(opaque, 8, 8, gif, Options(2), kNoRandom);
  EXPECT_EQ(opaque.At(3, 2), kBlack);
}

TEST(Compositors, TilingCoversTheWholeScreenFromThePicture) {
  CompositorPicture picture = Plain(3, 2, kRed);
  picture.pixels.Set(0, 0, kGreen);
  Bitmap32 screen(10, 7, kBlue);
  EXPECT_EQ(ComposeTiled(screen, 10, 7, picture, Options(0)), (Rect{0, 0, 10, 7}));
  for (int y = 0; y < 7; ++y) {
    for (int x = 0; x < 10; ++x) {
      ASSERT_EQ(screen.At(x, y), x % 3 == 0 && y % 2 == 0 ? kGreen : kRed) << x << "," << y;
    }
  }
  // Scaled by half, a 4 x 4 picture tiles as 2 x 2.
  Bitmap32 halved(6, 6, kBlue);
  CompositorPicture big = Plain(4, 4, kRed);
  big.pixels.FillRect({0, 0, 2, 2}, kGreen);
  ComposeTiled(halved, 6, 6, big, Options(0, 0.5));
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 6; ++x) ASSERT_NE(halved.At(x, y), kBlue) << x << "," << y;
  }
  EXPECT_EQ(halved.At(0, 0), kGreen);
  EXPECT_EQ(halved.At(2, 2), kGreen);
  EXPECT_EQ(halved.At(5, 5), kRed);
}

TEST(Compositors, TilingAnEmptyPictureDrawsNothing) {
  for (const Size size : {Size{0, 0}, Size{0, 5}, Size{5, 0}}) {
    Bitmap32 screen(10, 7, kBlue);
    EXPECT_TRUE(ComposeTiled(screen, 10, 7, Plain(size.width, size.height, kRed), Options(0)).IsEmpty());
    EXPECT_EQ(screen, Bitmap32(10, 7, kBlue));
  }
}

TEST(Compositors, TiledTransparentGifBlendsOverTheBackground) {
  CompositorPicture gif = Plain(2, 2, kRed);
  gif.pixels.Set(1, 1, 0);
  gif.transparentGif = true;
  Bitmap32 screen(4, 4, kBlue);
  ComposeTiled(screen, 4, 4, gif, Options(0));
  EXPECT_EQ(screen.At(0, 0), kRed);
  EXPECT_EQ(screen.At(1, 1), kBlue);
  EXPECT_EQ(screen.At(3, 3), kBlue);
  EXPECT_EQ(screen.At(2, 3), kRed);
}

}  // namespace
}  // namespace gd
