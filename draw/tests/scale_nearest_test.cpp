// Nearest-neighbour scaled drawing against a pixel-by-pixel reference of its rule:
// target pixel t of a rectangle dw wide takes source pixel
// floor(from.left + (t + 0.5) * (sw / dw)), the same double arithmetic the drawing
// has always used; target pixels whose source pixel lies outside the source
// picture or rectangle are left alone; blending goes by the source's alpha times
// its master alpha.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "draw/bitmap32.h"
#include "draw/tests/print_bitmap.h"

namespace gd {
namespace {

// Every pixel different, alpha included (some 0, some 255, most between).
Bitmap32 Numbered(int w, int h, uint32_t salt) {
  Bitmap32 b(w, h);
  uint32_t x = 0x9E3779B9u * (salt + 1);
  for (Pixel32& p : b.Pixels()) {
    x ^= x << 13, x ^= x >> 17, x ^= x << 5;
    p = x;
  }
  // A few fully opaque and fully clear pixels, which blending treats apart.
  for (size_t i = 0; i < b.Pixels().size(); i += 7) b.Pixels()[i] |= 0xFF000000u;
  for (size_t i = 3; i < b.Pixels().size(); i += 11) b.Pixels()[i] &= 0x00FFFFFFu;
  return b;
}

// The source index of target index d on one axis, or nothing outside [lo, hi).
bool SourceIndex(int d, int to_lo, int to_len, int from_lo, int from_len, int lo, int hi, int& s) {
  const double scale = static_cast<double>(from_len) / to_len;
  s = static_cast<int>(std::floor(from_lo + (d - static_cast<double>(to_lo) + 0.5) * scale));
  return s >= lo && s < hi;
}

void ReferenceNearest(Bitmap32& dst, const Rect& to, const Bitmap32& src, const Rect& from) {
  if (to.IsEmpty() || from.IsEmpty()) return;
  const Rect valid = from.Intersect(src.Bounds());
  const uint8_t master = src.MasterAlpha();
  for (int y = std::max(to.top, 0); y < std::min(to.bottom, dst.Height()); ++y) {
    int sy = 0;
    if (!SourceIndex(y, to.top, to.Height(), from.top, from.Height(), valid.top, valid.bottom, sy)) continue;
    for (int x = std::max(to.left, 0); x < std::min(to.right, dst.Width()); ++x) {
      int sx = 0;
      if (!SourceIndex(x, to.left, to.Width(), from.left, from.Width(), valid.left, valid.right, sx)) continue;
      const Pixel32 p = src.At(sx, sy);
      if (src.Mode() == DrawMode::kOpaque) {
        dst.Set(x, y, p);
      } else if (master != 0 && PixelAlpha(p) != 0) {
        dst.Set(x, y, BlendPixel(p, dst.At(x, y), master));
      }
    }
  }
}

struct Case {
  const char* name;
  int srcW, srcH;
  Rect from;
  int dstW, dstH;
  Rect to;
};

constexpr Case kCases[] = {
    {"up 2x", 16, 9, {0, 0, 16, 9}, 32, 18, {0, 0, 32, 18}},
    {"up 3x odd", 7, 5, {0, 0, 7, 5}, 21, 15, {0, 0, 21, 15}},
    {"up 1.5x", 10, 10, {0, 0, 10, 10}, 15, 15, {0, 0, 15, 15}},
    {"up by primes", 13, 11, {0, 0, 13, 11}, 97, 89, {0, 0, 97, 89}},
    {"down 1/3", 60, 33, {0, 0, 60, 33}, 20, 11, {0, 0, 20, 11}},
    {"down odd", 101, 77, {0, 0, 101, 77}, 37, 29, {0, 0, 37, 29}},
    {"down 6000x4000 to 1920x1080 shape", 150, 100, {0, 0, 150, 100}, 48, 27, {0, 0, 48, 27}},
    {"wider only (zoom door)", 40, 30, {0, 0, 20, 30}, 40, 30, {3, 0, 17, 30}},
    {"taller only", 40, 30, {0, 0, 40, 15}, 40, 30, {0, 0, 40, 29}},
    {"up in x, down in y", 9, 40, {0, 0, 9, 40}, 31, 13, {0, 0, 31, 13}},
    {"sub-rectangle of the source", 50, 40, {7, 5, 30, 27}, 64, 48, {4, 3, 60, 45}},
    {"target partly off every edge", 12, 12, {0, 0, 12, 12}, 20, 20, {-9, -7, 27, 25}},
    {"target wholly off the picture", 12, 12, {0, 0, 12, 12}, 20, 20, {25, 0, 40, 20}},
    {"source rectangle partly outside", 12, 10, {-4, -3, 16, 13}, 30, 30, {0, 0, 30, 30}},
    {"one pixel stretched", 1, 1, {0, 0, 1, 1}, 9, 7, {1, 1, 8, 6}},
    {"one row to many", 17, 1, {0, 0, 17, 1}, 23, 19, {0, 0, 23, 19}},
    {"to one pixel", 17, 13, {0, 0, 17, 13}, 3, 3, {1, 1, 2, 2}},
};

TEST(NearestScaling, GivesTheReferencePixelsInEveryDrawMode) {
  struct Mode {
    DrawMode mode;
    uint8_t master;
  };
  for (const Case& c : kCases) {
    for (const Mode m : {Mode{DrawMode::kOpaque, 255}, Mode{DrawMode::kOpaque, 40}, Mode{DrawMode::kBlend, 255},
                         Mode{DrawMode::kBlend, 97}, Mode{DrawMode::kBlend, 0}}) {
      Bitmap32 src = Numbered(c.srcW, c.srcH, 1);
      src.SetMode(m.mode);
      src.SetMasterAlpha(m.master);
      src.SetFilter(ScaleFilter::kNearest);
      Bitmap32 expected = Numbered(c.dstW, c.dstH, 2);
      Bitmap32 drawn = expected;
      ReferenceNearest(expected, c.to, src, c.from);
      drawn.DrawScaled(c.to, src, c.from);
      EXPECT_EQ(drawn, expected) << c.name << ", mode " << static_cast<int>(m.mode) << ", master "
                                 << int{m.master};
    }
  }
}

TEST(NearestScaling, ScreenSizesMatchTheReference) {
  // A 1080p picture up to 2160p and a photo-like one down to it, in strips so
  // the reference stays quick.
  struct Big {
    int srcW, srcH, dstW, dstH;
  };
  for (const Big b : {Big{1920, 1080, 3840, 2160}, Big{3000, 2000, 1920, 1080}}) {
    Bitmap32 src = Numbered(b.srcW, b.srcH, 3);
    Bitmap32 expected(b.dstW, b.dstH / 8);
    Bitmap32 drawn = expected;
    const Rect to{0, -b.dstH / 2, b.dstW, b.dstH / 2};  // the middle rows land on the strip's top
    ReferenceNearest(expected, to, src, src.Bounds());
    drawn.DrawScaled(to, src);
    EXPECT_EQ(drawn, expected) << b.srcW << "x" << b.srcH << " to " << b.dstW << "x" << b.dstH;
  }
}

}  // namespace
}  // namespace gd
