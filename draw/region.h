// Regions: sets of pixels built from rectangles, polygons, ellipses and rounded
// rectangles and combined by union, intersection, exclusive-or and difference. They
// stand in for the platform's GDI regions, which the transition effects use as clip
// shapes, and cover exactly the pixels GDI's regions of the same shapes cover
// (right and bottom edges excluded; the rules are in region_scan.h). A test under
// Wine compares them with GDI pixel for pixel.
//
// A region is kept as GDI keeps one: y-x bands. Each band is a run of rows with
// the same sorted, disjoint, non-touching spans; bands are sorted, and two bands
// that touch never have the same spans. This form is unique, so two regions are
// equal exactly when they cover the same pixels.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "draw/bitmap32.h"
#include "draw/rect.h"

namespace gd {

enum class FillRule {
  kAlternate,  // GDI's ALTERNATE: inside where a ray crosses an odd number of edges
  kWinding,    // GDI's WINDING: inside where the edges wind around a non-zero number of times
};

class Region {
 public:
  struct Span {
    int left;
    int right;
    bool operator==(const Span&) const = default;
  };
  struct Band {
    int top;
    int bottom;
    uint32_t first;  // index of the band's first span
    uint32_t count;  // number of spans
    bool operator==(const Band&) const = default;
  };

  Region() = default;  // empty

  // CreateRectRgn: reversed coordinates are swapped; a zero width or height is empty.
  static Region FromRect(const Rect& r);
  // The union of rectangles (each normalised as FromRect), for example GDI's region data.
  static Region FromRects(std::span<const Rect> rects);
  // CreatePolygonRgn. The last point joins the first; fewer than 3 points give an empty region.
  static Region Polygon(std::span<const Point> points, FillRule rule);
  // CreateEllipticRgn: the ellipse inscribed in `box`.
  static Region Ellipse(const Rect& box);
  // CreateRoundRectRgn: `box` with corners that are quarter ellipses corner_width wide
  // and corner_height high; corners larger than the box make an ellipse.
  static Region RoundRect(const Rect& box, int corner_width, int corner_height);

  bool IsEmpty() const { return bands_.empty(); }
  // GetRgnBox: the smallest rectangle holding every pixel; (0, 0, 0, 0) when empty.
  Rect BoundingBox() const { return bounds_; }
  bool Contains(int x, int y) const;

  std::span<const Band> Bands() const { return bands_; }
  std::span<const Span> SpansOf(const Band& b) const { return {spans_.data() + b.first, b.count}; }

  Region Union(const Region& o) const;
  Region Intersect(const Region& o) const;
  Region Xor(const Region& o) const;
  Region Subtract(const Region& o) const;  // pixels of this region that are not in o
  Region Offset(int dx, int dy) const;

  bool operator==(const Region& o) const { return bands_ == o.bands_ && spans_ == o.spans_; }

 private:
  friend class RegionBuilder;
  enum class Op { kUnion, kIntersect, kXor, kSubtract };
  Region Combine(const Region& o, Op op) const;

  std::vector<Band> bands_;
  std::vector<Span> spans_;
  Rect bounds_;
};

// Builds a region row by row and keeps the banded form. Rows must come in
// increasing y; the spans of one row in increasing x (they may touch but not
// overlap; empty spans are dropped).
class RegionBuilder {
 public:
  // Adds spans for the rows top .. bottom - 1.
  void AddBand(int top, int bottom, std::span<const Region::Span> spans);
  void AddRow(int y, std::span<const Region::Span> spans) { AddBand(y, y + 1, spans); }
  Region Finish();

 private:
  Region r_;
  std::vector<Region::Span> pending_;
};

// Fills the region's pixels inside the picture.
void FillRegion(Bitmap32& dst, const Region& region, Pixel32 p);
// Copies the pixels of src under the region to the same places of dst ("copy a
// picture through a clip region"); pixels outside either picture are skipped.
void CopyThroughRegion(Bitmap32& dst, const Bitmap32& src, const Region& region);

}  // namespace gd
