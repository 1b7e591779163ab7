#include "draw/gradient.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "draw/internal/region_scan.h"
#include "draw/region.h"

namespace gd {

int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  const int64_t p = int64_t{a} * b;
  const int64_t num = std::llabs(p) * 2 + std::llabs(int64_t{c});
  int64_t q = num / (std::llabs(int64_t{c}) * 2);
  if ((p < 0) != (c < 0)) q = -q;
  if (q > INT_MAX || q < INT_MIN) return -1;
  return static_cast<int>(q);
}

Color GradientBandColor(Color c1, Color c2, int n, int count) {
  auto channel = [&](uint8_t v1, uint8_t v2) {
    return static_cast<uint8_t>((v1 + MulDiv(n, v2 - v1, count)) & 0xFF);
  };
  return RgbColor(channel(ColorRed(c1), ColorRed(c2)), channel(ColorGreen(c1), ColorGreen(c2)),
                  channel(ColorBlue(c1), ColorBlue(c2)));
}

int GradientStyle(int gradient_num) {
  if (gradient_num < 1 || gradient_num > static_cast<int>(kGradientStyles.size())) return 0;
  return kGradientStyles[static_cast<size_t>(gradient_num - 1)];
}

namespace {

constexpr Pixel32 kWhite = MakePixel(255, 255, 255);

// The gradient's area on the canvas: painting straight into it, clipped, gives the
// same pixels as painting an off-screen W x H picture and copying it.
struct Area {
  Bitmap32& canvas;
  int w;  // the gradient's size, W x H
  int h;
  Rect clip;  // (0, 0, W, H) inside the canvas

  void Fill(int y, int l, int r, Pixel32 p) const {
    if (y < clip.top || y >= clip.bottom) return;
    l = std::max(l, clip.left);
    r = std::min(r, clip.right);
    if (l < r) std::fill(canvas.Row(y) + l, canvas.Row(y) + r, p);
  }
};

// Paints bands from the last to the first, each only where no later band has
// painted: the picture of painting them in order, each over the ones before, with
// every pixel written once. For nested shapes (rings of ellipses, rectangles,
// quadrilaterals) that is what keeps the cost at one pass over the area.
class UnderPainter {
 public:
  explicit UnderPainter(const Area& area) : area_(area), covered_(static_cast<size_t>(area.clip.bottom)) {}

  void Fill(int y, int l, int r, Pixel32 p) {
    if (y < area_.clip.top || y >= area_.clip.bottom) return;
    l = std::max(l, area_.clip.left);
    r = std::min(r, area_.clip.right);
    if (l >= r) return;
    std::vector<Region::Span>& cov = covered_[static_cast<size_t>(y)];
    Pixel32* row = area_.canvas.Row(y);
    if (cov.size() == 1 && l <= cov[0].right && r >= cov[0].left) {
      // The common case of nested shapes: one covered span that the new one meets.
      Region::Span& c = cov[0];
      if (l < c.left) std::fill(row + l, row + c.left, p);
      if (r > c.right) std::fill(row + c.right, row + r, p);
      c = {std::min(l, c.left), std::max(r, c.right)};
      return;
    }
    int x = l;
    for (const Region::Span& c : cov) {
      if (c.right <= x) continue;
      if (c.left >= r) break;
      if (c.left > x) std::fill(row + x, row + c.left, p);
      x = std::max(x, c.right);
      if (x >= r) break;
    }
    if (x < r) std::fill(row + x, row + r, p);
    // Add [l, r) to the covered spans, merging what it touches.
    auto it = std::find_if(cov.begin(), cov.end(), [l](const Region::Span& c) { return c.right >= l; });
    if (it == cov.end() || it->left > r) {
      cov.insert(it, {l, r});
      return;
    }
    it->left = std::min(it->left, l);
    it->right = std::max(it->right, r);
    auto last = it + 1;
    while (last != cov.end() && last->left <= it->right) {
      it->right = std::max(it->right, last->right);
      ++last;
    }
    cov.erase(it + 1, last);
  }

 private:
  const Area& area_;
  std::vector<std::vector<Region::Span>> covered_;
};

// Paints a row of colours over every row of the area.
void FillColumns(const Area& a, const std::vector<Pixel32>& row) {
  for (int y = a.clip.top; y < a.clip.bottom; ++y)
    std::copy(row.begin() + a.clip.left, row.begin() + a.clip.right, a.canvas.Row(y) + a.clip.left);
}

Pixel32 Band(Color c1, Color c2, int n, int count) { return ColorToPixel(GradientBandColor(c1, c2, n, count)); }

// Style 0: 256 vertical bands from left to right.
void LeftToRight(const Area& a, Color c1, Color c2) {
  std::vector<Pixel32> row(static_cast<size_t>(a.w), kWhite);
  for (int n = 0; n <= 255; ++n) {
    const int l = std::max(MulDiv(n, a.w, 256), 0);
    const int r = std::min(MulDiv(n + 1, a.w, 256), a.w);
    if (l < r) std::fill(row.begin() + l, row.begin() + r, Band(c1, c2, n, 255));
  }
  FillColumns(a, row);
}

// Style 1: 256 horizontal bands from top to bottom.
void TopToBottom(const Area& a, Color c1, Color c2) {
  for (int n = 0; n <= 255; ++n) {
    const Pixel32 p = Band(c1, c2, n, 255);
    for (int y = MulDiv(n, a.h, 256); y < MulDiv(n + 1, a.h, 256); ++y) a.Fill(y, 0, a.w, p);
  }
}

// Style 2: 156 shrinking ellipses, colour 2 in the centre.
void Ellipses(const Area& a, Color c1, Color c2) {
  const double w = a.w;
  const double h = a.h;
  double x1 = -w / 4, x2 = w + w / 4 + 4, y1 = -h / 4, y2 = h + h / 4 + 4;
  const double sx = (w / 4 + w / 2) / 155;
  const double sy = (h / 4 + h / 2) / 155;
  std::vector<Rect> boxes;
  for (int n = 0; n <= 155; ++n) {
    x1 += sx;
    x2 -= sx;
    y1 += sy;
    y2 -= sy;
    boxes.push_back({static_cast<int>(std::trunc(x1)), static_cast<int>(std::trunc(y1)),
                     static_cast<int>(std::trunc(x2)), static_cast<int>(std::trunc(y2))});
  }
  UnderPainter painter(a);
  for (int n = 155; n >= 0; --n) {
    const Rect& b = boxes[static_cast<size_t>(n)];
    const Pixel32 p = Band(c1, c2, n, 155);
    internal::ScanRoundRect(b, b.right - b.left, b.bottom - b.top, [&](int top, int bottom, int l, int r) {
      for (int y = std::max(top, a.clip.top); y < std::min(bottom, a.clip.bottom); ++y) painter.Fill(y, l, r, p);
    });
  }
}

// Style 3: 256 shrinking rectangles, colour 2 in the centre.
void Rectangles(const Area& a, Color c1, Color c2) {
  const double sx = a.w / 2.0 / 255;
  const double sy = a.h / 2.0 / 255;
  double x1 = 0, y1 = 0, x2 = a.w, y2 = a.h;
  std::vector<Rect> boxes;
  for (int n = 0; n <= 255; ++n) {
    boxes.push_back({static_cast<int>(std::trunc(x1)), static_cast<int>(std::trunc(y1)),
                     static_cast<int>(std::trunc(x2)), static_cast<int>(std::trunc(y2))});
    x1 += sx;
    x2 -= sx;
    y1 += sy;
    y2 -= sy;
  }
  UnderPainter painter(a);
  for (int n = 255; n >= 0; --n) {
    const Rect& b = boxes[static_cast<size_t>(n)];
    const Pixel32 p = Band(c1, c2, n, 255);
    for (int y = std::max(b.top, a.clip.top); y < std::min(b.bottom, a.clip.bottom); ++y)
      painter.Fill(y, b.left, b.right, p);
  }
}

// Style 4: rows from the top and the bottom towards the middle.
void TopAndBottomToMiddle(const Area& a, Color c1, Color c2) {
  const int count = a.h / 2;
  for (int n = 0; n <= count; ++n) {
    const Pixel32 p = Band(c1, c2, n, count);
    a.Fill(n, 0, a.w, p);
    a.Fill(a.h - 1 - n, 0, a.w, p);
  }
}

// Style 5: columns from the left and the right towards the middle.
void SidesToMiddle(const Area& a, Color c1, Color c2) {
  const int count = a.w / 2;
  std::vector<Pixel32> row(static_cast<size_t>(a.w), kWhite);
  auto set = [&](int x, Pixel32 p) {
    if (x >= 0 && x < a.w) row[static_cast<size_t>(x)] = p;
  };
  for (int n = 0; n <= count; ++n) {
    const Pixel32 p = Band(c1, c2, n, count);
    set(n, p);
    set(a.w - 1 - n, p);
  }
  FillColumns(a, row);
}

void FillPolygon(const Area& a, std::span<const Point> pts, Pixel32 p) {
  internal::ScanPolygon(pts, FillRule::kAlternate, [&](int y, std::span<const Region::Span> spans) {
    for (const Region::Span& s : spans) a.Fill(y, s.left, s.right, p);
  });
}

// Style 10: four triangles per band from the centre to the four edges.
void Pinwheel(const Area& a, Color c1, Color c2) {
  const int w = a.w;
  const int h = a.h;
  const Point c{w / 2, h / 2};
  for (int n = 0; n <= 255; ++n) {
    const int xn = MulDiv(n, w, 255);
    const int xm = MulDiv(n + 1, w, 255);
    const int yn = MulDiv(n, h, 255);
    const int ym = MulDiv(n + 1, h, 255);
    const Pixel32 p = Band(c1, c2, n, 255);
    const Point left[] = {c, {0, yn}, {0, ym}};
    const Point right[] = {c, {w, h - yn}, {w, h - ym}};
    const Point top[] = {c, {xn, 0}, {xm, 0}};
    const Point bottom[] = {c, {w - xn, h}, {w - xm, h}};
    FillPolygon(a, left, p);
    FillPolygon(a, right, p);
    FillPolygon(a, top, p);
    FillPolygon(a, bottom, p);
  }
}

// Style 12: quadrilaterals shrinking from the top-left and bottom-right corners to
// the diagonal from (0, H) to (W, 0).
void CornersToDiagonal(const Area& a, Color c1, Color c2) {
  UnderPainter painter(a);
  for (int n = 255; n >= 0; --n) {
    const int x = MulDiv(n, a.w / 2, 255);
    const int y = MulDiv(n, a.h / 2, 255);
    const Point quad[] = {{x, y}, {0, a.h}, {a.w - x, a.h - y}, {a.w, 0}};
    const Pixel32 p = Band(c1, c2, n, 255);
    internal::ScanPolygon(quad, FillRule::kAlternate, [&](int row, std::span<const Region::Span> spans) {
      for (const Region::Span& s : spans) painter.Fill(row, s.left, s.right, p);
    });
  }
}

}  // namespace

void DrawGradient(Bitmap32& canvas, int style, Color c1, Color c2, const Rect& rect) {
  const int w = rect.right;
  const int h = rect.bottom;
  if (w <= 0 || h <= 0) return;
  const Area a{canvas, w, h, Rect{0, 0, w, h}.Intersect(canvas.Bounds())};
  if (a.clip.IsEmpty()) return;
  switch (style) {
    case 0: LeftToRight(a, c1, c2); return;
    case 1: TopToBottom(a, c1, c2); return;
    case 3: Rectangles(a, c1, c2); return;
    case 4: TopAndBottomToMiddle(a, c1, c2); return;
    case 5: SidesToMiddle(a, c1, c2); return;
    default: break;
  }
  // The remaining shapes need not reach every pixel: start from a new picture's white.
  a.canvas.FillRect(a.clip, kWhite);
  switch (style) {
    case 2: Ellipses(a, c1, c2); return;
    case 10: Pinwheel(a, c1, c2); return;
    case 12: CornersToDiagonal(a, c1, c2); return;
    default: return;
  }
}

}  // namespace gd
