// Private to draw/: the scan conversion of the region shapes, row by row, with the
// pixel rules of GDI's regions. Region builds its bands from these, and the
// gradient fills paint their shapes straight from them.
//
// Polygons (CreatePolygonRgn). An edge from (x1, y1) to (x2, y2) with y1 < y2
// (its ends ordered by y) takes part in the rows y1 .. y2 - 1 and crosses row y at
//   x1 + ceil((y - y1) * (x2 - x1) / (y2 - y1)),
// which is where the platform's integer edge walk lands. Horizontal edges take no
// part. On each row the crossings are sorted, and the pixels from a crossing where
// the fill rule turns "inside" on up to, not including, the crossing where it turns
// off belong to the region. Rows run from the smallest y of the points to the
// largest minus one, so the bottom edge and the right edge stay outside.
//
// Rounded rectangles and ellipses (CreateRoundRectRgn, CreateEllipticRgn). The
// box is normalised and its right and bottom are moved in by one; the corner
// ellipse becomes min(width, |cw|) by min(height, |ch|) of that smaller box. A
// corner ellipse less than 2 pixels in either direction leaves the plain
// rectangle (left, top, right - 1, bottom - 1), normalised as CreateRectRgn does,
// so a box of zero width gives the one-pixel column left of it. Otherwise the
// corner rows are insets from the box's sides, walked with Alois Zingl's
// rasterising ellipse algorithm ("A Rasterizing Algorithm for Drawing Curves",
// 2012) as the platform does: the lower half of the corner ellipse steps down from
// its middle row, the upper half mirrors it, and the middle row stretches over the
// straight part of the sides. For a corner ellipse far taller than wide (about
// height > 2 * width^2) the walk ends before the last rows; the platform leaves
// those rows undefined (Wine fills them with garbage), here they keep the last
// inset, the tip of the ellipse.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "draw/rect.h"
#include "draw/region.h"

namespace gd::internal {

// Calls sink(y, spans) for every row of the polygon that has pixels, in increasing
// y; the spans of a row are sorted, not empty and do not touch.
template <class Sink>
void ScanPolygon(std::span<const Point> points, FillRule rule, Sink&& sink) {
  struct Edge {
    int top;
    int bottom;  // first row below the edge
    int64_t x;   // crossing of the current row
    int64_t step;
    int64_t rest_step;
    int64_t rest;  // (x - x_top) * dy - k * dx, kept in 0 .. dy - 1
    int64_t dy;
    int dir;
  };
  const size_t n = points.size();
  if (n < 3) return;
  std::vector<Edge> edges;
  edges.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    const Point a = points[i == 0 ? n - 1 : i - 1];
    const Point b = points[i];
    if (a.y == b.y) continue;
    const bool down = a.y < b.y;
    const Point top = down ? a : b;
    const Point bottom = down ? b : a;
    const int64_t dx = int64_t{bottom.x} - top.x;
    const int64_t dy = int64_t{bottom.y} - top.y;
    int64_t q = dx / dy;
    if (dx % dy != 0 && dx < 0) --q;  // floor
    edges.push_back({top.y, bottom.y, top.x, q, dx - q * dy, 0, dy, down ? 1 : -1});
  }
  if (edges.empty()) return;
  std::stable_sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.top < b.top; });
  int y_end = edges[0].bottom;
  for (const Edge& e : edges) y_end = std::max(y_end, e.bottom);

  std::vector<Edge*> active;
  struct Crossing {
    int64_t x;
    int dir;
  };
  std::vector<Crossing> xs;
  std::vector<Region::Span> spans;
  size_t next = 0;
  for (int y = edges[0].top; y < y_end; ++y) {
    while (next < edges.size() && edges[next].top == y) active.push_back(&edges[next++]);
    std::erase_if(active, [y](const Edge* e) { return e->bottom <= y; });
    if (active.empty()) {
      if (next == edges.size()) break;
      y = edges[next].top - 1;  // jump over the gap between two parts
      continue;
    }
    xs.clear();
    for (const Edge* e : active) xs.push_back({e->x, e->dir});
    // A handful of crossings, nearly sorted from the row above.
    for (size_t i = 1; i < xs.size(); ++i) {
      const Crossing c = xs[i];
      size_t j = i;
      for (; j > 0 && xs[j - 1].x > c.x; --j) xs[j] = xs[j - 1];
      xs[j] = c;
    }
    spans.clear();
    int winding = 0;
    int64_t start = 0;
    for (const Crossing& c : xs) {
      const bool was_in = rule == FillRule::kWinding ? winding != 0 : (winding & 1) != 0;
      winding += rule == FillRule::kWinding ? c.dir : 1;
      const bool is_in = rule == FillRule::kWinding ? winding != 0 : (winding & 1) != 0;
      if (!was_in && is_in) {
        start = c.x;
      } else if (was_in && !is_in && c.x > start) {
        const int l = static_cast<int>(start);
        const int r = static_cast<int>(c.x);
        if (!spans.empty() && spans.back().right >= l) {
          spans.back().right = std::max(spans.back().right, r);
        } else {
          spans.push_back({l, r});
        }
      }
    }
    if (!spans.empty()) sink(y, std::span<const Region::Span>(spans));
    for (Edge* e : active) {
      e->x += e->step;
      e->rest -= e->rest_step;
      if (e->rest < 0) {
        ++e->x;
        e->rest += e->dy;
      }
    }
  }
}

// Calls sink(top, bottom, left, right) for the rows top .. bottom - 1 of a rounded
// rectangle, each run of rows with one span, in increasing y; spans may be empty
// (left >= right) and the caller drops them.
template <class Sink>
void ScanRoundRect(const Rect& box, int corner_width, int corner_height, Sink&& sink) {
  int left = std::min(box.left, box.right);
  int right = std::max(box.left, box.right);
  int top = std::min(box.top, box.bottom);
  int bottom = std::max(box.top, box.bottom);
  --right;
  --bottom;
  const int64_t ew = std::min<int64_t>(int64_t{right} - left, std::abs(int64_t{corner_width}));
  const int64_t eh = std::min<int64_t>(int64_t{bottom} - top, std::abs(int64_t{corner_height}));
  if (ew < 2 || eh < 2) {
    // The plain rectangle of the smaller box, normalised again.
    const int l = std::min(left, right);
    const int r = std::max(left, right);
    const int t = std::min(top, bottom);
    const int b = std::max(top, bottom);
    if (l < r && t < b) sink(t, b, l, r);
    return;
  }
  // inset[j] for the lower rows j = eh/2 .. eh-1 of the corner ellipse.
  const int64_t half = eh / 2;
  std::vector<int64_t> inset(static_cast<size_t>(eh), -1);
  {
    using Wide = __int128;
    const Wide a = ew - 1;
    const Wide b = eh - 1;
    const Wide odd = b % 2;
    const Wide grow_x = 8 * b * b;  // increments of the two error terms
    const Wide grow_y = 8 * a * a;
    Wide step_x = 4 * b * b * (1 - a);
    Wide step_y = 4 * a * a * (1 + odd);
    Wide err = step_x + step_y + a * a * odd;
    int64_t x = 0;
    int64_t j = half;
    inset[static_cast<size_t>(j)] = 0;
    while (x <= ew / 2) {
      const Wide e2 = 2 * err;
      if (e2 >= step_x) {
        ++x;
        step_x += grow_x;
        err += step_x;
      }
      if (e2 <= step_y) {
        ++j;
        step_y += grow_y;
        err += step_y;
        if (j >= eh) break;
        inset[static_cast<size_t>(j)] = x;
      }
    }
    for (int64_t k = half + 1; k < eh; ++k) {
      if (inset[static_cast<size_t>(k)] < 0) inset[static_cast<size_t>(k)] = inset[static_cast<size_t>(k - 1)];
    }
  }
  auto span = [&](int64_t row_top, int64_t row_bottom, int64_t in) {
    sink(static_cast<int>(row_top), static_cast<int>(row_bottom), static_cast<int>(left + in),
         static_cast<int>(right - in));
  };
  const int64_t b = eh - 1;
  for (int64_t j = 0; j < half; ++j) span(top + j, top + j + 1, inset[static_cast<size_t>(b - j)]);
  // The middle row reaches from the upper corner rows to the lower ones.
  span(top + half, bottom - eh + half + 1, inset[static_cast<size_t>(half)]);
  for (int64_t j = half + 1; j < eh; ++j) span(bottom - eh + j, bottom - eh + j + 1, inset[static_cast<size_t>(j)]);
}

}  // namespace gd::internal
