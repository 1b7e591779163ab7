/*
 * Checks the gradient painter from its arithmetic upwards: rounding in MulDiv, the colour of one
 * band, the mapping from a choice to a style, the random choices, then the painted pixels. A
 * gradient is a run of solid bands painted in order, so later bands cover earlier ones and the
 * rounding of band edges decides single pixels. Straight styles are compared with worked values,
 * and four shaped styles with Reference, a plain band-by-band painter. Further tests run through
 * kGradientStyles to check coverage and clipping.
 */
#include "draw/gradient.h"

#include <gtest/gtest.h>

#include "draw/tests/print_bitmap.h"

#include <cmath>
#include <set>
#include <vector>

#include "draw/region.h"

namespace gd {
namespace {

constexpr Color kBlack = RgbColor(0, 0, 0);
constexpr Color kWhiteColor = RgbColor(255, 255, 255);
constexpr Color kBlue = RgbColor(0, 0, 255);
constexpr Pixel32 kWhitePixel = MakePixel(255, 255, 255);

TEST(MulDiv, RoundsHalvesAwayFromZero) {
  EXPECT_EQ(MulDiv(127, 1, 255), 0);
  EXPECT_EQ(MulDiv(128, 1, 255), 1);
  EXPECT_EQ(MulDiv(-128, 1, 255), -1);
  EXPECT_EQ(MulDiv(1, 1, 2), 1);
  EXPECT_EQ(MulDiv(-1, 1, 2), -1);
  EXPECT_EQ(MulDiv(1, -3, 2), -2);
  // Halves move away from zero whatever the signs: 15 / -2 is -7.5 and gives -8.
  EXPECT_EQ(MulDiv(3, 5, -2), -8);
  EXPECT_EQ(MulDiv(255, 100, 256), 100);
  EXPECT_EQ(MulDiv(254, 100, 256), 99);
  EXPECT_EQ(MulDiv(7, 9, 0), -1);
  EXPECT_EQ(MulDiv(1 << 30, 8, 1), -1);
  EXPECT_EQ(MulDiv(1 << 30, 8, 4), -1);  // 2^31 does not fit
  EXPECT_EQ(MulDiv(1 << 30, 8, 8), 1 << 30);  // the product may exceed 32 bits
}

TEST(GradientBandColor, SplitsTheOneStepAtBand128) {
  const Color c1 = RgbColor(0, 10, 200);
  const Color c2 = RgbColor(1, 10, 100);
  // Red is MulDiv(n, 1, 255): 127 / 255 rounds to 0 and 128 / 255 to 1, so a difference of one
  // changes halfway through the bands.
  for (int n = 0; n <= 255; ++n) EXPECT_EQ(ColorRed(GradientBandColor(c1, c2, n, 255)), n < 128 ? 0 : 1) << n;
  EXPECT_EQ(GradientBandColor(c1, c2, 0, 255), c1);
  EXPECT_EQ(GradientBandColor(c1, c2, 255, 255), c2);
  EXPECT_EQ(GradientBandColor(c1, c2, 77, 77), c2);
  EXPECT_EQ(ColorBlue(GradientBandColor(c1, c2, 100, 255)), 200 - 39);  // MulDiv(100, -100, 255) = -39
}

TEST(GradientStyle, TableOfChoices) {
  // Choices outside 1 to 8 fall back to style 0, the same style that choice 2 gives.
  const int expected[] = {1, 0, 2, 3, 4, 5, 10, 12};
  for (int num = 1; num <= 8; ++num) EXPECT_EQ(GradientStyle(num), expected[num - 1]);
  EXPECT_EQ(GradientStyle(0), 0);
  EXPECT_EQ(GradientStyle(9), 0);
  EXPECT_EQ(GradientStyle(-1), 0);
}

TEST(RandomBackground, DrawsChoiceAndChannels) {
  std::vector<int> asked;
  int next = 0;
  // Records each requested range and returns 0, 37, 74, 111 in turn, modulo n, so the order of the
  // calls shows in the results.
  auto random = [&](int n) {
    asked.push_back(n);
    return (next++ * 37) % n;
  };
  EXPECT_EQ(RandomGradientNum(random), 1);
  EXPECT_EQ(asked, std::vector<int>{8});
  asked.clear();
  // The counter runs on from the draw above, so 37, 74, 111 in this order means red is drawn
  // first, then green, then blue.
  EXPECT_EQ(RandomColor(random), RgbColor(37, 74, 111));
  EXPECT_EQ(asked, (std::vector<int>{256, 256, 256}));
  auto top = [](int n) { return n - 1; };
  EXPECT_EQ(RandomGradientNum(top), 8);
  EXPECT_EQ(RandomColor(top), kWhiteColor);
}

Bitmap32 Draw(int style, int w, int h, Color c1, Color c2) {
  Bitmap32 b(w, h, 0);
  DrawGradient(b, style, c1, c2, {0, 0, w, h});
  return b;
}

TEST(DrawGradient, LeftToRightOnAHundredColumns) {
  // The band edges fit MulDiv(n, 100, 256): band 254 starts at 99.2, hence 99, and band 255 at
  // 99.6, hence 100. Band 0 ends at 0.39, hence 0, where it began.
  const Bitmap32 b = Draw(0, 100, 3, kBlack, kWhiteColor);
  // Band n has grey n; band 255 would start at 100.
  EXPECT_EQ(b.At(99, 0), MakePixel(254, 254, 254));
  EXPECT_EQ(b.At(0, 0), MakePixel(1, 1, 1));  // band 0 is empty, band 1 covers column 0
  std::set<Pixel32> colours;
  for (int x = 0; x < 100; ++x) {
    colours.insert(b.At(x, 0));
    EXPECT_EQ(b.At(x, 2), b.At(x, 0));
  }
  EXPECT_EQ(colours.size(), 100u);
}

TEST(DrawGradient, TopToBottomBands) {
  const Bitmap32 b = Draw(1, 3, 512, kBlack, kBlue);
  // With 512 rows each of the 256 bands gets two, so rows 100 and 101 both have blue 50.
  for (int y = 0; y < 512; ++y) EXPECT_EQ(b.At(1, y), MakePixel(0, 0, static_cast<uint8_t>(y / 2))) << y;
}

TEST(DrawGradient, EqualColoursGiveOneColourInEveryStyle) {
  const Color c = RgbColor(12, 200, 99);
  for (int style : kGradientStyles) {
    for (auto [w, h] : {std::pair{119, 95}, std::pair{160, 90}, std::pair{33, 9}}) {
      const Bitmap32 b = Draw(style, w, h, c, c);
      EXPECT_EQ(b, Bitmap32(w, h, ColorToPixel(c))) << "style " << style << " " << w << "x" << h;
    }
  }
}

TEST(DrawGradient, MiddleRowOfAnOddHeight) {
  const Color c2 = RgbColor(0, 0, 90);
  const Bitmap32 b = Draw(4, 5, 7, kBlack, c2);
  // Band n paints rows n and 6 - n, in colour MulDiv(n, 90, 3).
  const int expected[] = {0, 30, 60, 90, 60, 30, 0};  // colour(n, 3) from both sides, row 3 once
  for (int y = 0; y < 7; ++y) EXPECT_EQ(b.At(2, y), MakePixel(0, 0, static_cast<uint8_t>(expected[y]))) << y;
  const Bitmap32 even = Draw(4, 5, 8, kBlack, c2);
  const int expected_even[] = {0, 23, 45, 68, 90, 90, 68, 45};  // n = 4 paints rows 4 and 3...
  // ...so rows 3 and 4 take colour 2, painted over n = 3's row 4.
  EXPECT_EQ(even.At(0, 3), MakePixel(0, 0, 90));
  EXPECT_EQ(even.At(0, 4), MakePixel(0, 0, 90));
  EXPECT_EQ(even.At(0, 0), MakePixel(0, 0, 0));
  EXPECT_EQ(even.At(0, 7), MakePixel(0, 0, 0));
  // MulDiv(1, 90, 4) is 22.5, rounded to 23, and band 1 also paints row 7 - 1 = 6.
  EXPECT_EQ(even.At(0, 6), MakePixel(0, 0, static_cast<uint8_t>(expected_even[1])));
}

TEST(DrawGradient, SidesToTheMiddle) {
  const Bitmap32 b = Draw(5, 7, 2, kBlack, RgbColor(0, 0, 90));
  const int expected[] = {0, 30, 60, 90, 60, 30, 0};
  for (int x = 0; x < 7; ++x) EXPECT_EQ(b.At(x, 1), MakePixel(0, 0, static_cast<uint8_t>(expected[x]))) << x;
}

// Painting band after band with whole regions, the plain way.
Bitmap32 Reference(int style, int w, int h, Color c1, Color c2) {
  // A pixel that no band reaches stays white here, while Draw starts from 0, so equality expects
  // DrawGradient to leave white in such gaps too.
  Bitmap32 b(w, h, kWhitePixel);
  auto band = [&](int n, int count) { return ColorToPixel(GradientBandColor(c1, c2, n, count)); };
  if (style == 2) {
    // The ellipses start a quarter of the size outside the area and take one step before the first
    // is painted. For w = 160 the step is 120 / 155, so x runs from -39..203 in band 0 to 80..83
    // in band 155; the extra 4 keeps that last box from closing up. Truncation goes towards zero,
    // which matters for the negative edges.
    double x1 = -w / 4.0, x2 = w + w / 4.0 + 4, y1 = -h / 4.0, y2 = h + h / 4.0 + 4;
    const double sx = (w / 4.0 + w / 2.0) / 155, sy = (h / 4.0 + h / 2.0) / 155;
    for (int n = 0; n <= 155; ++n) {
      x1 += sx, x2 -= sx, y1 += sy, y2 -= sy;
      const Rect box{int(std::trunc(x1)), int(std::trunc(y1)), int(std::trunc(x2)), int(std::trunc(y2))};
      FillRegion(b, Region::Ellipse(box), band(n, 155));
    }
  } else if (style == 3) {
    // Here painting comes before the step, so band 0 covers the whole area. The edges are running
    // sums; computing n * step instead could round differently and shift an edge by a pixel after
    // truncation.
    double x1 = 0, y1 = 0, x2 = w, y2 = h;
    for (int n = 0; n <= 255; ++n) {
      b.FillRect({int(std::trunc(x1)), int(std::trunc(y1)), int(std::trunc(x2)), int(std::trunc(y2))}, band(n, 255));
      x1 += w / 2.0 / 255, x2 -= w / 2.0 / 255, y1 += h / 2.0 / 255, y2 -= h / 2.0 / 255;
    }
  } else if (style == 10) {
    const Point c{w / 2, h / 2};
    for (int n = 0; n <= 255; ++n) {
      const int xn = MulDiv(n, w, 255), xm = MulDiv(n + 1, w, 255);
      const int yn = MulDiv(n, h, 255), ym = MulDiv(n + 1, h, 255);
      // Four thin triangles run from the centre to a slice of each side. The slices move down the
      // left side, up the right, rightwards along the top and leftwards along the bottom, so
      // opposite corners get the same colour.
      const Point tris[4][3] = {{c, {0, yn}, {0, ym}},
                                {c, {w, h - yn}, {w, h - ym}},
                                {c, {xn, 0}, {xm, 0}},
                                {c, {w - xn, h}, {w - xm, h}}};
      for (const auto& t : tris) FillRegion(b, Region::Polygon(t, FillRule::kAlternate), band(n, 255));
    }
  } else if (style == 12) {
    for (int n = 0; n <= 255; ++n) {
      const int x = MulDiv(n, w / 2, 255), y = MulDiv(n, h / 2, 255);
      // Two corners stay fixed at the bottom left and top right while the other two move in
      // towards the centre, so the shape narrows onto that diagonal and colour 2 ends up there.
      const Point quad[] = {{x, y}, {0, h}, {w - x, h - y}, {w, 0}};
      FillRegion(b, Region::Polygon(quad, FillRule::kAlternate), band(n, 255));
    }
  }
  return b;
}

TEST(DrawGradient, ShapesMatchPaintingEveryBandInOrder) {
  const Color c1 = RgbColor(250, 3, 40);
  const Color c2 = RgbColor(7, 180, 255);
  for (int style : {2, 3, 10, 12}) {
    // The sizes mix odd, even and tall areas. At 2 x 2 many bands round to the same shape, so the
    // result depends on which one is painted last.
    for (auto [w, h] : {std::pair{119, 95}, std::pair{160, 90}, std::pair{64, 300}, std::pair{2, 2}}) {
      EXPECT_EQ(Draw(style, w, h, c1, c2), Reference(style, w, h, c1, c2))
          << "style " << style << " " << w << "x" << h;
    }
  }
}

TEST(DrawGradient, CornersAndCentres) {
  const int w = 240, h = 135;
  auto grey = [](Pixel32 p) { return PixelRed(p); };
  // Concentric shapes: colour 1 outside, colour 2 in the centre, growing inwards.
  for (int style : {2, 3}) {
    const Bitmap32 b = Draw(style, w, h, kBlack, kWhiteColor);
    EXPECT_LT(grey(b.At(0, 0)), 40) << style;
    EXPECT_GE(grey(b.At(w / 2, h / 2)), 250) << style;
    // Walks from the top-left corner to (118, 59), just short of the centre at (120, 67), so the
    // grey may never fall along the way.
    for (int i = 1; i < 60; ++i) EXPECT_GE(grey(b.At(2 * i, i)), grey(b.At(2 * i - 2, i - 1))) << style;
  }
  // Pinwheel: colour 1 where the top-left and bottom-right corners are, colour 2 at the others.
  const Bitmap32 pin = Draw(10, w, h, kBlack, kWhiteColor);
  EXPECT_LT(grey(pin.At(0, 0)), 5);
  EXPECT_LT(grey(pin.At(w - 1, h - 1)), 5);
  EXPECT_GT(grey(pin.At(w - 1, 0)), 250);
  EXPECT_GT(grey(pin.At(0, h - 1)), 250);
  // Corners to the diagonal: colour 1 in the two corners (band 1 is band 0's shape
  // here), colour 2 along the diagonal.
  const Bitmap32 diag = Draw(12, w, h, kBlack, kWhiteColor);
  // MulDiv(1, 120, 255) and MulDiv(1, 67, 255) are both 0, so band 1 covers band 0 exactly and
  // leaves grey 1 in the corners.
  EXPECT_EQ(grey(diag.At(0, 0)), 1);
  EXPECT_EQ(grey(diag.At(w - 1, h - 1)), 1);
  EXPECT_GT(grey(diag.At(w / 2, h / 2 - 1)), 245);
}

TEST(DrawGradient, EveryPixelOfTheAreaIsPainted) {
  // Screen and sample sizes. (On an area only a few pixels high the ellipses
  // leave the corners unpainted.)
  for (int style : kGradientStyles) {
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1366, 768}, std::pair{119, 95}, std::pair{57, 9}}) {
      const Bitmap32 b = Draw(style, w, h, kBlack, kBlue);
      // The bands run from black to blue and are never white, so a white pixel can only be base
      // colour showing through.
      int white = 0;
      for (Pixel32 p : b.Pixels()) white += p == kWhitePixel;
      EXPECT_EQ(white, 0) << "style " << style << " " << w << "x" << h;
    }
  }
}

TEST(DrawGradient, ChangesNothingOutsideTheArea) {
  for (int style : kGradientStyles) {
    Bitmap32 canvas(50, 40, 0x12345678);
    // The rectangle's left and top are not used: the area is (0, 0, 30, 20).
    DrawGradient(canvas, style, kBlack, kBlue, {10, 10, 30, 20});
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 50; ++x)
        if (x >= 30 || y >= 20) {
          ASSERT_EQ(canvas.At(x, y), 0x12345678u) << style << " " << x << "," << y;
        }
    // Pixel (0, 0) lies outside a rectangle starting at (10, 10), so its change shows that
    // painting starts at the origin.
    EXPECT_NE(canvas.At(0, 0), 0x12345678u);
    // A canvas smaller than the area takes the part that fits.
    Bitmap32 small(10, 10, 0);
    DrawGradient(small, style, kBlack, kBlue, {0, 0, 30, 20});
    EXPECT_EQ(small.At(0, 0), canvas.At(0, 0)) << style;
    Bitmap32 whole(30, 20, 0);
    DrawGradient(whole, style, kBlack, kBlue, {0, 0, 30, 20});
    // The bands must be laid out for the full 30 x 20 area and then cut; fitting them to the 10 x
    // 10 bitmap would give other colours.
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) ASSERT_EQ(small.At(x, y), whole.At(x, y)) << style;
  }
}

}  // namespace
}  // namespace gd
