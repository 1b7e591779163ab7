/*
 * Turns a frame number into the region through which the new picture shows. RunTriangles hands
 * RunRegionFrames a callback that asks TriangleRegion for frame i and marks the last frame once i
 * reaches the step count. Each region is computed afresh from i, the size and the steps, with no
 * state carried between frames. The step count is used as a divisor and must not be zero.
 */
#include "trans/triangles.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "trans/region_frames.h"
#include "trans/rounding.h"
#include "trans/trans_thread.h"

namespace gd {
namespace {

// The triangle in a corner of the picture whose legs run a down (or up) the side
// and b along the top (or bottom) edge. (sx, sy) point from the corner inwards.
Region CornerTriangle(Point corner, int sx, int sy, int a, int b) {
  return Triangle(corner, {corner.x, corner.y + sy * a}, {corner.x + sx * b, corner.y});
}

struct Corners {
  Point tl, tr, br, bl;
};

// "Quarter Clock" members: the hand walks W + H (or H + W) pixels in S frames along
// the two edges opposite its pivot; `first` is the length of the first edge.
// `along_first(v)`, `half`, `along_second(v)` give the triangle of each phase.
template <class First, class Second>
Region QuarterClock(int i, double W, double H, double S, double first, First along_first,
                    const Region& half, Second along_second) {
  // At 800 x 600 in 4 steps with the top edge first, v runs 350, 700, 1050, 1400. Frame 3 passes
  // the corner at 800, so it returns the whole first half, filling the stretch from 700 to 800
  // that would otherwise be skipped; frame 4 gives along_second(600).
  const double v = i * (W + H) / S, v_before = (i - 1) * (W + H) / S;
  if (CeilInt(v) <= first) return along_first(CeilInt(v));
  if (CeilInt(v_before) <= first) return half;
  return along_second(CeilInt(v - first));
}

}  // namespace

int TrianglesFrameIndex(int i, int steps) {
  // With 10 steps m is 5, so frame 5 stays 5 and frame 6 becomes 11.
  const int m = CeilInt(steps * 0.5);
  return i > m ? steps + 1 : i;
}

Region TriangleRegion(int member, int i, int width, int height, int steps) {
  const int w = width, h = height;
  const double W = w, H = h, S = steps;
  const int wh = w / 2, hh = h / 2;
  const Point c{wh, hh};
  const Corners k{{0, 0}, {w, 0}, {w, h}, {0, h}};
  const double P = H * i, Q = W * i;
  const int cp = CeilInt(P / S), cq = CeilInt(Q / S);
  switch (member) {
    // The legs end at twice the sides, because with legs H and W the triangle would cover only
    // half the picture; at 2H and 2W its long side passes through the opposite corner.
    case 1: return CornerTriangle(k.tl, 1, 1, CeilInt(2 * P / S), CeilInt(2 * Q / S));
    case 2: return CornerTriangle(k.tr, -1, 1, CeilInt(2 * P / S), CeilInt(2 * Q / S));
    case 3: return CornerTriangle(k.br, -1, -1, CeilInt(2 * P / S), CeilInt(2 * Q / S));
    case 4: return CornerTriangle(k.bl, 1, -1, CeilInt(2 * P / S), CeilInt(2 * Q / S));
    case 5: {
      const Region parts[] = {Triangle(k.tl, c, {cq, 0}), Triangle(k.bl, c, {0, h - cp}),
                              Triangle(k.br, c, {w - cq, h}), Triangle(k.tr, c, {w, cp})};
      return UnionAll(parts);
    }
    case 6: {
      const Region parts[] = {Triangle(k.tr, c, {w - cq, 0}), Triangle(k.tl, c, {0, cp}),
                              Triangle(k.bl, c, {cq, h}), Triangle(k.br, c, {w, h - cp})};
      return UnionAll(parts);
    }
    // Each quarter of the steps sweeps one edge and returns that edge's triangle alone. At 800 x
    // 600 in 8 steps, frame 2 reaches x = 800 on the top and frame 3 reaches y = 300 on the right.
    case 7:
      if (i <= S / 4) return Triangle(k.tl, c, {CeilInt(4 * Q / S), 0});
      if (i <= S / 2) return Triangle(k.tr, c, {w, CeilInt(H * (i - S / 4) * 4 / S)});
      if (i <= 3 * S / 4) return Triangle(k.br, c, {w - CeilInt(W * (i - S / 2) * 4 / S), h});
      return Triangle(k.bl, c, {0, h - CeilInt(H * (i - 3 * S / 4) * 4 / S)});
    case 8:
      if (i <= S / 4) return Triangle(k.tl, c, {0, CeilInt(4 * P / S)});
      if (i <= S / 2) return Triangle(k.bl, c, {CeilInt(W * (i - S / 4) * 4 / S), h});
      if (i <= 3 * S / 4) return Triangle(k.br, c, {w, h - CeilInt(H * (i - S / 2) * 4 / S)});
      return Triangle(k.tr, c, {w - CeilInt(W * (i - 3 * S / 4) * 4 / S), 0});
    case 9: {
      // Turns one radian per frame; both points sit around (Wh, Wh).
      auto point = [&](double a) {
        return Point{wh + RoundEven(std::cos(a) * P / S), wh + RoundEven(std::sin(a) * Q / S)};
      };
      return Triangle(c, point(i), point(i + std::numbers::pi / 2));
    }
    case 10: {
      // The free tips run along one diagonal in opposite directions; at i = S they have swapped
      // ends and the two triangles fill the picture.
      const Region parts[] = {Triangle(k.tl, k.bl, {cq, h - cp}), Triangle(k.br, k.tr, {w - cq, cp})};
      return UnionAll(parts);
    }
    case 11: {
      const double m = CeilInt(S * 0.5);
      // At i = m the legs are a third of the sides, twice the grid spacing of a sixth, so
      // neighbouring triangles close the gaps between them.
      const int n = CeilInt(H * i / m / 3), l = CeilInt(W * i / m / 3);
      // The grid's triangles are the corner one moved by whole pixels, which moves
      // its pixels alike: one scan serves all 49.
      const Region corner = CornerTriangle(k.tl, 1, 1, n, l);
      std::vector<Region> parts{corner};
      for (int a = 0; a <= 6; ++a) {
        for (int b = 0; b <= 6; ++b) parts.push_back(corner.Offset(MulDiv(w, a, 6), MulDiv(h, b, 6)));
      }
      return UnionAll(parts);
    }
    case 12:
      // Members 12 and 13 pivot at the bottom left, 14 and 15 at the top right; the first edge is
      // W long for 12 and 14, H long for 13 and 15.
      return QuarterClock(
          i, W, H, S, W, [&](int v) { return Triangle(k.tl, k.bl, {v, 0}); }, Triangle(k.tl, k.bl, k.tr),
          [&](int v) { return Triangle(k.tr, k.bl, {w, v}); });
    case 13:
      return QuarterClock(
          i, W, H, S, H, [&](int v) { return Triangle(k.br, k.bl, {w, h - v}); }, Triangle(k.bl, k.br, k.tr),
          [&](int v) { return Triangle(k.tr, k.bl, {w - v, 0}); });
    case 14:
      return QuarterClock(
          i, W, H, S, W, [&](int v) { return Triangle(k.br, k.tr, {w - v, h}); }, Triangle(k.br, k.tr, k.bl),
          [&](int v) { return Triangle(k.bl, k.tr, {0, h - v}); });
    case 15:
      return QuarterClock(
          i, W, H, S, H, [&](int v) { return Triangle(k.tl, k.tr, {0, v}); }, Triangle(k.tr, k.tl, k.bl),
          [&](int v) { return Triangle(k.bl, k.tr, {v, h}); });
    case 16: {
      const Region parts[] = {CornerTriangle(k.tl, 1, 1, cp, cq), CornerTriangle(k.tr, -1, 1, cp, cq),
                              CornerTriangle(k.br, -1, -1, cp, cq), CornerTriangle(k.bl, 1, -1, cp, cq)};
      return UnionAll(parts);
    }
    case 17: {
      // The legs grow to the full height and width, twice the distance from the centre to an edge,
      // so the diamond finally reaches the corners.
      const Region parts[] = {Triangle(c, {wh, hh - cp}, {wh - cq, hh}), Triangle(c, {wh, hh - cp}, {wh + cq, hh}),
                              Triangle(c, {wh, hh + cp}, {wh + cq, hh}), Triangle(c, {wh, hh + cp}, {wh - cq, hh})};
      return UnionAll(parts);
    }
    case 18: {
      const Region parts[] = {CornerTriangle(k.tl, 1, 1, cp, cq), CornerTriangle(k.br, -1, -1, cp, cq)};
      return UnionAll(parts);
    }
    case 19: {
      const Region parts[] = {CornerTriangle(k.tr, -1, 1, cp, cq), CornerTriangle(k.bl, 1, -1, cp, cq)};
      return UnionAll(parts);
    }
    default: return Region();
  }
}

void RunTriangles(TransitionThread& t, int member) {
  const int w = t.Width(), h = t.Height(), s = t.Steps();
  RunRegionFrames(t, [&](int i, bool& last) {
    // Must precede the test below: the jump past s is what ends member 11 about halfway.
    if (member == 11) i = TrianglesFrameIndex(i, s);
    last = i >= s;
    return TriangleRegion(member, i, w, h, s);
  });
}

}  // namespace gd
