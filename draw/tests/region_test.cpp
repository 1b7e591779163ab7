/*
 * Pins down which pixels a Region covers, with the expected values written out in the tests.
 * Picture turns a region into rows of text for shapes whose outline matters; other tests probe
 * single pixels with Contains or compare whole regions with ==. The combination tests rely on
 * equal pixel sets having equal bands, and the last test carries regions on into bitmaps.
 */
#include "draw/region.h"

#include <gtest/gtest.h>

#include <vector>

namespace gd {
namespace {

// The region's pixels inside `area`, as rows of '#' and '.'.
std::vector<std::string> Picture(const Region& r, const Rect& area) {
  std::vector<std::string> rows;
  for (int y = area.top; y < area.bottom; ++y) {
    std::string row;
    for (int x = area.left; x < area.right; ++x) row += r.Contains(x, y) ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

TEST(Region, RectanglesNormaliseAndExcludeRightAndBottom) {
  const Region r = Region::FromRect({4, 3, 1, 1});
  EXPECT_EQ(r.BoundingBox(), (Rect{1, 1, 4, 3}));
  EXPECT_TRUE(r.Contains(1, 1));
  EXPECT_TRUE(r.Contains(3, 2));
  EXPECT_FALSE(r.Contains(4, 2));
  EXPECT_FALSE(r.Contains(3, 3));
  EXPECT_TRUE(Region::FromRect({2, 2, 2, 9}).IsEmpty());
  EXPECT_EQ(Region().BoundingBox(), (Rect{0, 0, 0, 0}));
}

// The box is 10 x 8, but the shape fills 9 columns and 7 rows; the tenth column and the eighth row
// are part of the picture to show that they stay empty.
TEST(Region, EllipseRowsAsThePlatform) {
  // GDI's CreateEllipticRgn(0, 0, 10, 8), as read back under Wine.
  EXPECT_EQ(Picture(Region::Ellipse({0, 0, 10, 8}), {0, 0, 10, 8}),
            (std::vector<std::string>{"..#####...", ".#######..", "#########.", "#########.",
                                      "#########.", ".#######..", "..#####...", ".........."}));
}

TEST(Region, DegenerateEllipses) {
  EXPECT_TRUE(Region::Ellipse({0, 0, 1, 10}).IsEmpty());
  EXPECT_TRUE(Region::Ellipse({0, 0, 1, 1}).IsEmpty());
  // Two pixels wide: the corner ellipse is too small, the rectangle less one
  // column and row stays.
  EXPECT_EQ(Region::Ellipse({0, 0, 2, 10}), Region::FromRect({0, 0, 1, 9}));
  // Zero width: GDI's smaller box turns inside out into the column left of it.
  EXPECT_EQ(Region::Ellipse({2, 3, 2, 9}), Region::FromRect({1, 3, 2, 8}));
  // Both sides shrink by one to (0, 0, -1, -1), which normalises to the single pixel left of and
  // above the origin.
  EXPECT_EQ(Region::Ellipse({0, 0, 0, 0}), Region::FromRect({-1, -1, 0, 0}));
}

TEST(Region, ThinTallEllipseEndsInItsTip) {
  // The platform leaves the first and last row of this one undefined; they take
  // the tip of the ellipse.
  EXPECT_EQ(Picture(Region::Ellipse({0, 0, 4, 12}), {0, 0, 4, 12}),
            (std::vector<std::string>{".#..", ".#..", "###.", "###.", "###.", "###.", "###.", "###.", "###.",
                                      ".#..", ".#..", "...."}));
}

TEST(Region, RoundRectangleCorners) {
  // Covers columns 0 to 10 and rows 0 to 6, so (10, 6) is the far corner, cut away like (0, 0).
  const Region r = Region::RoundRect({0, 0, 12, 8}, 6, 4);
  EXPECT_EQ(r.BoundingBox(), (Rect{0, 0, 11, 7}));
  EXPECT_FALSE(r.Contains(0, 0));
  EXPECT_TRUE(r.Contains(5, 0));
  EXPECT_TRUE(r.Contains(0, 3));
  EXPECT_FALSE(r.Contains(10, 6));
  // Corners of 1 or less make the plain rectangle (less its last row and column).
  EXPECT_EQ(Region::RoundRect({0, 0, 12, 8}, 1, 40), Region::FromRect({0, 0, 11, 7}));
  // Corners larger than the box make the ellipse.
  EXPECT_EQ(Region::RoundRect({0, 0, 12, 8}, 100, 100), Region::Ellipse({0, 0, 12, 8}));
  EXPECT_EQ(Region::RoundRect({0, 0, 12, 8}, -6, -4), r);
}

TEST(Region, TrianglePixelRules) {
  const Point tri[] = {{0, 0}, {4, 0}, {0, 4}};
  // A pixel belongs to the triangle when x + y < 4: row 0 holds four pixels, row 3 one, and the
  // slanted edge itself is left out.
  EXPECT_EQ(Picture(Region::Polygon(tri, FillRule::kWinding), {0, 0, 5, 5}),
            (std::vector<std::string>{"####.", "###..", "##...", "#....", "....."}));
  const Point pixel[] = {{0, 0}, {1, 0}, {0, 1}};
  EXPECT_EQ(Region::Polygon(pixel, FillRule::kAlternate), Region::FromRect({0, 0, 1, 1}));
}

TEST(Region, DegeneratePolygonsAreEmpty) {
  const Point two[] = {{0, 0}, {10, 10}};
  const Point same[] = {{3, 3}, {3, 3}, {3, 3}};
  const Point line[] = {{0, 0}, {5, 5}, {10, 10}};
  EXPECT_TRUE(Region::Polygon(two, FillRule::kWinding).IsEmpty());
  EXPECT_TRUE(Region::Polygon(same, FillRule::kWinding).IsEmpty());
  EXPECT_TRUE(Region::Polygon(line, FillRule::kAlternate).IsEmpty());
  EXPECT_TRUE(Region::Polygon({}, FillRule::kAlternate).IsEmpty());
}

TEST(Region, StarFillRulesDiffer) {
  const Point star[] = {{10, 0}, {16, 19}, {0, 7}, {20, 7}, {4, 19}};
  const Region winding = Region::Polygon(star, FillRule::kWinding);
  const Region alternate = Region::Polygon(star, FillRule::kAlternate);
  // The pentagon in the middle is wound twice, which is non-zero for the winding rule but even for
  // the alternate one. The upper tip is wound once and belongs to both.
  EXPECT_TRUE(winding.Contains(10, 10));
  EXPECT_FALSE(alternate.Contains(10, 10));
  EXPECT_TRUE(alternate.Contains(10, 3));
  EXPECT_EQ(alternate.Subtract(winding), Region());
}

TEST(Region, CombinationsKeepOneForm) {
  const Region left = Region::FromRect({0, 0, 5, 10});
  const Region right = Region::FromRect({5, 0, 10, 10});
  const Region whole = Region::FromRect({0, 0, 10, 10});
  // Touching rectangles merge into one band with one span; left as two, the result would not equal
  // `whole`.
  EXPECT_EQ(left.Union(right), whole);
  EXPECT_EQ(left.Union(right).Bands().size(), 1u);
  EXPECT_EQ(whole.Subtract(left), right);
  EXPECT_EQ(whole.Xor(left), right);
  EXPECT_TRUE(whole.Xor(whole).IsEmpty());
  EXPECT_TRUE(left.Intersect(right).IsEmpty());
  const Region cross = Region::FromRect({3, 0, 6, 10}).Union(Region::FromRect({0, 4, 10, 6}));
  // The bars split the rows where the spans change: 0 to 3, 4 to 5 and 6 to 9.
  EXPECT_EQ(cross.Bands().size(), 3u);
  EXPECT_EQ(cross.BoundingBox(), (Rect{0, 0, 10, 10}));
  EXPECT_EQ(cross.Intersect(Region::FromRect({0, 0, 4, 5})),
            Region::FromRect({3, 0, 4, 5}).Union(Region::FromRect({0, 4, 3, 5})));
  EXPECT_EQ(Region().Union(left), left);
  EXPECT_EQ(left.Subtract(Region()), left);
  EXPECT_TRUE(Region().Subtract(left).IsEmpty());
}

TEST(Region, OffsetMovesEverything) {
  const Region e = Region::Ellipse({0, 0, 9, 7});
  const Region moved = e.Offset(-20, 5);
  EXPECT_EQ(moved.BoundingBox(), e.BoundingBox().Offset(-20, 5));
  EXPECT_EQ(moved.Offset(20, -5), e);
}

TEST(Region, FillAndCopyThroughClipToThePictures) {
  // The slanted side runs along x + y = 4, and the other two lie off the bitmap, so only clipping
  // keeps the fill within it.
  const Point tri[] = {{-4, -4}, {8, -4}, {-4, 8}};
  const Region r = Region::Polygon(tri, FillRule::kWinding);
  Bitmap32 b(4, 4, 0);
  FillRegion(b, r, 1);
  EXPECT_EQ(b.At(0, 0), 1u);
  EXPECT_EQ(b.At(3, 0), 1u);
  EXPECT_EQ(b.At(3, 1), 0u);  // 3 + 1 >= 4: outside the triangle
  EXPECT_EQ(b.At(0, 3), 1u);

  Bitmap32 src(3, 3, 7);
  Bitmap32 dst(5, 5, 0);
  // Source and target share coordinates. The region's row 1 spans columns -1 to 9, of which only 0
  // to 2 exist in the 3 x 3 source.
  CopyThroughRegion(dst, src, Region::FromRect({-1, 1, 10, 2}));
  EXPECT_EQ(dst.At(0, 1), 7u);
  EXPECT_EQ(dst.At(2, 1), 7u);
  EXPECT_EQ(dst.At(3, 1), 0u);  // outside the source
  EXPECT_EQ(dst.At(0, 0), 0u);
}

}  // namespace
}  // namespace gd
