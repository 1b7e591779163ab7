// The region rasterizer against the platform's own regions: each shape is built
// both ways and must cover the same pixels (compared through GetRegionData, so
// pixels off any bitmap count too), with the same bounding box. Runs under Wine.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "draw/bitmap32.h"
#include "draw/region.h"
#include "win/bitmap_info.h"

namespace gd {
namespace {

struct RgnDeleter {
  void operator()(HRGN r) const { DeleteObject(r); }
};
using UniqueRgn = std::unique_ptr<std::remove_pointer_t<HRGN>, RgnDeleter>;

// Reads the platform's region back as a Region; the caller keeps the handle. The first
// GetRegionData call, without a buffer, only returns the size needed for the RGNDATA header and
// the rectangles behind it; the second fills the buffer.
Region FromGdi(HRGN rgn) {
  const DWORD size = GetRegionData(rgn, 0, nullptr);
  std::vector<char> buf(size);
  auto* data = reinterpret_cast<RGNDATA*>(buf.data());
  if (GetRegionData(rgn, size, data) == 0) return {};
  const auto* rects = reinterpret_cast<const RECT*>(data->Buffer);
  std::vector<Rect> list;
  for (DWORD i = 0; i < data->rdh.nCount; ++i) {
    // Empty rectangles of the platform's data add nothing.
    if (rects[i].left < rects[i].right && rects[i].top < rects[i].bottom)
      list.push_back({rects[i].left, rects[i].top, rects[i].right, rects[i].bottom});
  }
  // FromRects brings the list into Region's own band form, so a later == compares the pixels
  // covered and not the way GDI cut them into rectangles.
  return Region::FromRects(list);
}

// An empty region gives all zeros, which is also what BoundingBox returns for an empty Region, so
// the two boxes can be compared without a special case.
Rect GdiBox(HRGN rgn) {
  RECT r{};
  GetRgnBox(rgn, &r);
  return {r.left, r.top, r.right, r.bottom};
}

// Writes a region out for failure messages. Rows are printed inclusive and columns half-open: the
// rectangle (0, 0, 10, 10) gives "rows 0..9: [0,10)".
std::string Describe(const Region& r) {
  std::ostringstream s;
  const Rect b = r.BoundingBox();
  s << "box (" << b.left << "," << b.top << "," << b.right << "," << b.bottom << ")";
  for (const Region::Band& band : r.Bands()) {
    s << "\n  rows " << band.top << ".." << band.bottom - 1 << ":";
    for (const Region::Span& sp : r.SpansOf(band)) s << " [" << sp.left << "," << sp.right << ")";
  }
  return s.str();
}

// Compares pixels first and then the bounding box, which is asked of GDI separately. Leave
// `rounded` false unless the shape is an ellipse or round rectangle, since it loosens the box
// check. The handle is only read and stays the caller's.
void ExpectSame(HRGN gdi, const Region& ours, const std::string& what, bool rounded = false) {
  const Region theirs = FromGdi(gdi);
  EXPECT_EQ(theirs, ours) << what << "\nGDI:  " << Describe(theirs) << "\nours: " << Describe(ours);
  // GDI keeps a rounded rectangle's box as given even when its first and last rows
  // came out empty (thin ellipses); ours is always the tight box, inside GDI's.
  const Rect box = GdiBox(gdi);
  const Rect ours_box = ours.BoundingBox();
  if (!rounded) {
    EXPECT_EQ(box, ours_box) << what;
  } else if (box != ours_box) {
    // Only the top and bottom may differ here: ours has to be non-empty, lie within GDI's box
    // (intersecting the two gives ours back) and share its left and right edges.
    EXPECT_FALSE(ours.IsEmpty()) << what;
    EXPECT_EQ(box.Intersect(ours_box), ours_box) << what;
    EXPECT_EQ(box.left, ours_box.left) << what;
    EXPECT_EQ(box.right, ours_box.right) << what;
  }
}

// Builds a label such as rect(0,0,10,10). The closing bracket overwrites the last comma, so the
// list must not be empty.
std::string Name(const char* kind, std::initializer_list<int> v) {
  std::string s = kind;
  s += "(";
  for (int x : v) s += std::to_string(x) + ",";
  s.back() = ')';
  return s;
}

// GDI's CreateRoundRectRgn leaves the last rows of a corner ellipse far taller than
// wide undefined (Wine fills them with garbage); such shapes are not compared.
bool GdiDefinesRoundRect(const Rect& box, int cw, int ch) {
  // The shape covers one column and one row less than the box, hence the - 1. Corners may come in
  // either order, so sizes are absolute values, worked out in 64 bits, where the difference of two
  // int coordinates cannot overflow.
  const long long w = std::abs(static_cast<long long>(box.right) - box.left) - 1;
  const long long h = std::abs(static_cast<long long>(box.bottom) - box.top) - 1;
  // A corner ellipse is cut down to the shape's size: for the box (0, 0, 4, 12) with corners 4 x
  // 12 this leaves 3 x 11. The limit below is then 2 * 2 * 2 = 8, and 11 is not under it, so the
  // shape is not compared.
  const long long ew = std::min(w, std::abs(static_cast<long long>(cw)));
  const long long eh = std::min(h, std::abs(static_cast<long long>(ch)));
  if (ew < 2 || eh < 2) return true;
  // Where the platform's walk of the corner ellipse reaches its last row.
  return ew == 2 ? eh < 3 : eh < 2 * (ew - 1) * (ew - 1);
}

// Some rows have swapped corners, such as (10, 10, 0, 0), and some have no width or height. Both
// sides must normalise the first kind and come out empty for the second.
TEST(RegionGdi, Rectangles) {
  const Rect table[] = {{0, 0, 10, 10},   {5, 3, 6, 4},      {10, 10, 0, 0},     {3, 7, 3, 20},
                        {3, 7, 9, 7},     {-20, -5, 3, 400}, {-50, -50, -40, -40}, {0, 0, 0, 0},
                        {7, 2, -3, 12}};
  for (const Rect& r : table) {
    UniqueRgn g(CreateRectRgn(r.left, r.top, r.right, r.bottom));
    ExpectSame(g.get(), Region::FromRect(r), Name("rect", {r.left, r.top, r.right, r.bottom}));
  }
}

TEST(RegionGdi, Ellipses) {
  const Rect table[] = {
      {0, 0, 10, 8},     {0, 0, 11, 9},    {0, 0, 1, 1},      {0, 0, 2, 2},       {0, 0, 3, 3},
      {0, 0, 4, 4},      {0, 0, 5, 2},     {0, 0, 2, 7},      {2, 3, 2, 9},       {2, 3, 9, 3},
      {0, 0, 0, 0},      {10, 8, 0, 0},    {-30, -20, 15, 12}, {100, 50, 140, 90}, {-400, 5, 400, 25},
      {0, 0, 1920, 1080}, {-480, -270, 2404, 1624}, {0, 0, 119, 95}, {5, 5, 6, 40},  {0, 0, 40, 3},
      {59, 47, 60, 48},  {3, 3, 5, 4}};
  for (const Rect& r : table) {
    UniqueRgn g(CreateEllipticRgn(r.left, r.top, r.right, r.bottom));
    ExpectSame(g.get(), Region::Ellipse(r), Name("ellipse", {r.left, r.top, r.right, r.bottom}), true);
  }
}

TEST(RegionGdi, RoundRectangles) {
  struct Case {
    Rect box;
    int cw, ch;
  };
  const Case table[] = {
      {{0, 0, 40, 30}, 10, 10},   {{0, 0, 40, 30}, 11, 7},    {{0, 0, 40, 30}, 80, 60},  {{0, 0, 40, 30}, 40, 30},
      {{0, 0, 40, 30}, 1, 1},     {{0, 0, 40, 30}, 0, 0},     {{0, 0, 40, 30}, 2, 2},    {{0, 0, 40, 30}, 3, 2},
      {{0, 0, 40, 30}, -10, -6},  {{40, 30, 0, 0}, 12, 12},   {{-10, -10, 5, 5}, 8, 8},  {{0, 0, 1, 1}, 4, 4},
      {{0, 0, 2, 2}, 2, 2},       {{-960, 0, 960, 1081}, 1920, 1080}, {{0, -1081, 1921, 1081}, 1920, 1081},
      {{0, 0, 120, 96}, 57, 45},  {{0, 0, 120, 96}, 12, 9},   {{7, 7, 7, 7}, 5, 5},      {{0, 0, 30, 200}, 30, 200}};
  for (const Case& c : table) {
    // Guards the table itself: a new row whose corners are too tall for their width would compare
    // against undefined rows, so it stops the test before the region is built.
    ASSERT_TRUE(GdiDefinesRoundRect(c.box, c.cw, c.ch));
    UniqueRgn g(CreateRoundRectRgn(c.box.left, c.box.top, c.box.right, c.box.bottom, c.cw, c.ch));
    ExpectSame(g.get(), Region::RoundRect(c.box, c.cw, c.ch),
               Name("roundrect", {c.box.left, c.box.top, c.box.right, c.box.bottom, c.cw, c.ch}), true);
  }
}

// Makes the platform's polygon from our points and translates the fill rule. The result may be
// null for degenerate input; otherwise the caller owns it and must delete it.
HRGN GdiPolygon(const std::vector<Point>& pts, FillRule rule) {
  std::vector<POINT> p;
  for (const Point& q : pts) p.push_back({q.x, q.y});
  return CreatePolygonRgn(p.data(), static_cast<int>(p.size()), rule == FillRule::kWinding ? WINDING : ALTERNATE);
}

std::string PolyName(const std::vector<Point>& pts, FillRule rule) {
  std::string s = rule == FillRule::kWinding ? "winding" : "alternate";
  for (const Point& p : pts) s += " (" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
  return s;
}

TEST(RegionGdi, Polygons) {
  const int W = 119, H = 95, Wh = W / 2, Hh = H / 2;
  const std::vector<std::vector<Point>> table = {
      {{0, 0}, {10, 0}, {0, 10}},                        // right angle, legs on the axes
      {{0, 0}, {0, 10}, {10, 0}, {0, 0}},                // closed explicitly, other direction
      {{3, 1}, {17, 5}, {6, 13}},                        // general triangle
      {{0, 0}, {1, 0}, {0, 1}},                          // one-pixel triangle
      {{0, 0}, {1, 0}, {1, 1}, {0, 1}},                  // one-pixel square
      {{5, 5}, {5, 5}, {5, 5}},                          // all points equal
      {{0, 0}, {10, 10}, {20, 20}},                      // collinear
      {{0, 0}, {10, 0}},                                 // two points
      {{2, 2}, {12, 2}, {12, 12}, {2, 12}},              // rectangle as polygon
      {{12, 12}, {2, 12}, {2, 2}, {12, 2}, {12, 12}},    // rectangle, closed, reversed
      {{0, 0}, {20, 0}, {20, 20}, {10, 5}, {0, 20}},     // concave
      {{10, 0}, {16, 19}, {0, 7}, {20, 7}, {4, 19}},     // pentagram: the rules differ
      {{0, 0}, {30, 0}, {30, 30}, {0, 30}, {0, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 0}},  // overlapping loop
      {{-50, -40}, {200, 30}, {60, 300}},                // mostly off any bitmap
      {{-1000, -1000}, {3000, -900}, {-800, 2500}},      // huge
      {{Wh, Hh}, {0, 0}, {4, 0}},                        // transition wedges
      {{Wh, Hh}, {0, H}, {0, H - 4}},
      {{W, H}, {Wh, Hh}, {W - 4, H}},
      {{W, 0}, {Wh, Hh}, {W, 4}},
      {{0, 0}, {0, H}, {W, 0}},                          // half the screen
      {{W, 0}, {0, H}, {W, 13}},
      {{Wh, Hh}, {Wh, Hh - 7}, {Wh - 9, Hh}},            // diamond quarter
      {{Wh, Hh}, {Wh + 10, Wh + 3}, {Wh - 3, Wh + 10}},  // chaos star
      {{0, 0}, {W, 0}, {W, H}, {0, H}, {W, 0}},          // bow tie-ish
      {{0, 5}, {5, 0}, {10, 5}, {5, 10}},                // diamond
      {{0, 0}, {3, 100}, {6, 0}},                        // steep
      {{0, 0}, {100, 3}, {0, 6}},                        // flat
      {{30, 10}, {0, 11}, {-30, 10}},                    // very flat, straddling x = 0
  };
  for (const auto& pts : table) {
    for (FillRule rule : {FillRule::kAlternate, FillRule::kWinding}) {
      UniqueRgn g(GdiPolygon(pts, rule));
      if (!g) {
        // The platform refuses some degenerate input; ours must then be empty.
        EXPECT_TRUE(Region::Polygon(pts, rule).IsEmpty()) << PolyName(pts, rule);
        continue;
      }
      ExpectSame(g.get(), Region::Polygon(pts, rule), PolyName(pts, rule));
    }
  }
}

TEST(RegionGdi, RandomShapes) {
  // A fixed seed repeats the same shapes on every run with the same standard library; the
  // distribution's output may differ between libraries.
  std::mt19937 rng(20240611);
  auto coord = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int i = 0; i < 400; ++i) {
    std::vector<Point> pts(static_cast<size_t>(coord(3, 7)));
    // The braces fix the order of the two calls, x before y, which plain function arguments would
    // leave open.
    for (Point& p : pts) p = {coord(-20, 80), coord(-20, 80)};
    const FillRule rule = i % 2 ? FillRule::kWinding : FillRule::kAlternate;
    UniqueRgn g(GdiPolygon(pts, rule));
    ASSERT_TRUE(g);
    ExpectSame(g.get(), Region::Polygon(pts, rule), PolyName(pts, rule));
  }
  for (int i = 0; i < 300; ++i) {
    // The four edges are drawn independently, so reversed and empty boxes can turn up too, for
    // example a left of 60 with a right of -30.
    const Rect box{coord(-30, 60), coord(-30, 60), coord(-30, 90), coord(-30, 90)};
    const int cw = coord(-10, 90);
    const int ch = coord(-10, 90);
    // The skip comes after all numbers of this round are drawn, so it does not shift the shapes
    // that follow.
    if (!GdiDefinesRoundRect(box, cw, ch)) continue;
    UniqueRgn g(CreateRoundRectRgn(box.left, box.top, box.right, box.bottom, cw, ch));
    ExpectSame(g.get(), Region::RoundRect(box, cw, ch),
               Name("roundrect", {box.left, box.top, box.right, box.bottom, cw, ch}), true);
    // An ellipse is a round rectangle whose corners are as large as the box, so the same rule
    // decides whether GDI defines it.
    if (!GdiDefinesRoundRect(box, box.right - box.left, box.bottom - box.top)) continue;
    UniqueRgn e(CreateEllipticRgn(box.left, box.top, box.right, box.bottom));
    ExpectSame(e.get(), Region::Ellipse(box), Name("ellipse", {box.left, box.top, box.right, box.bottom}), true);
  }
}

TEST(RegionGdi, Combinations) {
  // The same two shapes twice, as GDI handles and as Regions. Copies of the struct share the raw
  // handles, so the test loop deletes them once, after the pair's last use.
  struct Pair {
    HRGN a;
    HRGN b;
    Region ra;
    Region rb;
  };
  std::vector<Pair> pairs;
  pairs.push_back({CreateEllipticRgn(0, 0, 40, 30), CreateRectRgn(20, 10, 60, 50), Region::Ellipse({0, 0, 40, 30}),
                   Region::FromRect({20, 10, 60, 50})});
  pairs.push_back({CreateRectRgn(0, 0, 119, 95), CreateRoundRectRgn(20, 15, 99, 80, 119, 95),
                   Region::FromRect({0, 0, 119, 95}), Region::RoundRect({20, 15, 99, 80}, 119, 95)});
  {
    // Two triangles with parallel slanted sides and a gap between them: their intersection is
    // empty, while row 20 of the union needs two separate spans.
    const std::vector<Point> t1 = {{0, 0}, {0, 30}, {25, 0}};
    const std::vector<Point> t2 = {{40, 40}, {40, 10}, {15, 40}};
    pairs.push_back({GdiPolygon(t1, FillRule::kWinding), GdiPolygon(t2, FillRule::kWinding),
                     Region::Polygon(t1, FillRule::kWinding), Region::Polygon(t2, FillRule::kWinding)});
  }
  pairs.push_back({CreateRectRgn(0, 0, 10, 10), CreateRectRgn(10, 0, 20, 10), Region::FromRect({0, 0, 10, 10}),
                   Region::FromRect({10, 0, 20, 10})});
  pairs.push_back({CreateRectRgn(0, 0, 10, 10), CreateRectRgn(0, 0, 0, 0), Region::FromRect({0, 0, 10, 10}),
                   Region()});
  pairs.push_back({CreateEllipticRgn(-5, -5, 25, 25), CreateEllipticRgn(-5, -5, 25, 25),
                   Region::Ellipse({-5, -5, 25, 25}), Region::Ellipse({-5, -5, 25, 25})});
  for (size_t i = 0; i < pairs.size(); ++i) {
    const Pair& p = pairs[i];
    // Our results are computed up front. GDI has one difference mode, first minus second, so the
    // reverse difference reuses RGN_DIFF and is told apart by its name, which swaps the operands
    // below.
    const struct {
      int mode;
      Region ours;
      const char* name;
    } ops[] = {{RGN_OR, p.ra.Union(p.rb), "union"},
               {RGN_AND, p.ra.Intersect(p.rb), "intersection"},
               {RGN_XOR, p.ra.Xor(p.rb), "xor"},
               {RGN_DIFF, p.ra.Subtract(p.rb), "difference"},
               {RGN_DIFF, p.rb.Subtract(p.ra), "reverse difference"}};
    for (const auto& op : ops) {
      // CombineRgn writes into an existing region and replaces its contents, so an empty one is
      // created as the target for each operation.
      UniqueRgn out(CreateRectRgn(0, 0, 0, 0));
      if (std::string(op.name) == "reverse difference") {
        CombineRgn(out.get(), p.b, p.a, op.mode);
      } else {
        CombineRgn(out.get(), p.a, p.b, op.mode);
      }
      ExpectSame(out.get(), op.ours, "pair " + std::to_string(i) + " " + op.name);
    }
    DeleteObject(p.a);
    DeleteObject(p.b);
  }
}

// FillRgn into a DIB section and FillRegion into a Bitmap32 paint the same pixels,
// including shapes that hang off the bitmap.
TEST(RegionGdi, FilledPixelsAgree) {
  const int W = 64, H = 48;
  // Top-down rows put y = 0 first in memory, so px[y * W + x] below lines up with At(x, y).
  const BITMAPINFO bi = win::TopDownBitmapInfo(W, H);
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP dib = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_TRUE(dib);
  HGDIOBJ old = SelectObject(dc, dib);
  HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));

  const std::vector<Point> tri = {{-10, 5}, {70, -3}, {30, 60}};
  struct Shape {
    HRGN gdi;
    Region ours;
  } shapes[] = {
      {CreateEllipticRgn(-20, -10, 40, 30), Region::Ellipse({-20, -10, 40, 30})},
      {CreateRoundRectRgn(30, 20, 90, 70, 25, 15), Region::RoundRect({30, 20, 90, 70}, 25, 15)},
      {GdiPolygon(tri, FillRule::kAlternate), Region::Polygon(tri, FillRule::kAlternate)},
      {CreateRectRgn(63, 47, 64, 48), Region::FromRect({63, 47, 64, 48})},
  };
  for (const Shape& s : shapes) {
    std::memset(bits, 0, static_cast<size_t>(W) * H * 4);
    FillRgn(dc, s.gdi, white);
    // GDI may batch drawing calls; without the flush the bits read below could still lack this
    // fill.
    GdiFlush();
    Bitmap32 ours(W, H, 0);
    FillRegion(ours, s.ours, 0x00FFFFFFu);
    const auto* px = static_cast<const uint32_t*>(bits);
    // Counting gives one failure per shape instead of one per pixel. The top byte is masked out
    // because it is no part of the colour.
    int differing = 0;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x)
        if ((px[y * W + x] & 0xFFFFFFu) != (ours.At(x, y) & 0xFFFFFFu)) ++differing;
    EXPECT_EQ(differing, 0) << Describe(s.ours);
    DeleteObject(s.gdi);
  }
  DeleteObject(white);
  // The DIB has to leave the device context before it is deleted, so the old bitmap is selected
  // back first. The brush was only passed to FillRgn and never selected, so it could go earlier.
  SelectObject(dc, old);
  DeleteObject(dib);
  DeleteDC(dc);
}

}  // namespace
}  // namespace gd
