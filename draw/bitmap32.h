// A 32-bit picture: pixels of blue, green, red, alpha in memory order, that is
// 0xAARRGGBB as a little-endian 32-bit value. The picture type of the transition
// engine, the runtime's composition and the builder's previews.
//
// Like Graphics32's TBitmap32, whose behaviour it keeps, a picture carries
// how it is drawn onto another one: its draw mode (opaque copy or blend by alpha),
// its master alpha (opacity of the whole picture, 0..255, blend mode only) and its
// scaling filter (nearest or bilinear). The drawing calls below are made on the
// target and read these settings from the source.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "draw/rect.h"

namespace gd {

using Pixel32 = uint32_t;

constexpr Pixel32 MakePixel(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
  return (static_cast<Pixel32>(a) << 24) | (static_cast<Pixel32>(r) << 16) |
         (static_cast<Pixel32>(g) << 8) | b;
}
constexpr uint8_t PixelRed(Pixel32 p) { return static_cast<uint8_t>(p >> 16); }
constexpr uint8_t PixelGreen(Pixel32 p) { return static_cast<uint8_t>(p >> 8); }
constexpr uint8_t PixelBlue(Pixel32 p) { return static_cast<uint8_t>(p); }
constexpr uint8_t PixelAlpha(Pixel32 p) { return static_cast<uint8_t>(p >> 24); }
constexpr Pixel32 WithAlpha(Pixel32 p, uint8_t a) { return (p & 0x00FFFFFFu) | (static_cast<Pixel32>(a) << 24); }

enum class DrawMode {
  kOpaque,  // pixels are copied as they are, alpha included; master alpha is not used
  kBlend,   // pixels are blended over the target by their alpha times the master alpha
};

enum class ScaleFilter {
  kNearest,  // each target pixel takes the source pixel under its centre
  kLinear,   // bilinear interpolation between the four nearest source pixels
};

// The blend of one pixel `f` over `b` with the extra opacity `master`, as Graphics32's
// BlendRegEx: a = round(alpha(f) * master / 255); a = 0 keeps b, a = 255 gives f
// (alpha included); otherwise each colour channel is round(a * f / 255) +
// round((255 - a) * b / 255) and b's alpha stays.
Pixel32 BlendPixel(Pixel32 f, Pixel32 b, uint8_t master = 255);

class Bitmap32 {
 public:
  Bitmap32() = default;
  Bitmap32(int width, int height, Pixel32 fill = 0) { SetSize(width, height, fill); }

  // Negative sizes count as 0. Every pixel becomes `fill`.
  void SetSize(int width, int height, Pixel32 fill = 0);
  int Width() const { return width_; }
  int Height() const { return height_; }
  Rect Bounds() const { return {0, 0, width_, height_}; }
  bool Empty() const { return width_ == 0 || height_ == 0; }

  Pixel32* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
  const Pixel32* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
  Pixel32 At(int x, int y) const { return Row(y)[x]; }
  void Set(int x, int y, Pixel32 p) { Row(y)[x] = p; }
  std::span<Pixel32> Pixels() { return pixels_; }
  std::span<const Pixel32> Pixels() const { return pixels_; }

  // How this picture is drawn onto others. A new picture is opaque, master alpha
  // 255, nearest scaling; copies keep the settings.
  DrawMode Mode() const { return mode_; }
  void SetMode(DrawMode m) { mode_ = m; }
  uint8_t MasterAlpha() const { return master_alpha_; }
  void SetMasterAlpha(uint8_t a) { master_alpha_ = a; }
  ScaleFilter Filter() const { return filter_; }
  void SetFilter(ScaleFilter f) { filter_ = f; }

  // Fills the part of `r` inside the picture.
  void FillRect(const Rect& r, Pixel32 p);
  void Clear(Pixel32 p) { FillRect(Bounds(), p); }
  // Sets the alpha of every pixel, keeping its colour ("make every pixel opaque").
  void SetAlpha(uint8_t a);

  // Copies `src`'s rectangle `from` (clipped to `src`) to (x, y) unscaled,
  // clipped to this picture. Ignores the source's draw mode.
  void CopyRect(int x, int y, const Bitmap32& src, const Rect& from);

  // Draws `src` (or its rectangle `from`) unscaled with its top-left at (x, y), by
  // src's draw mode and master alpha, clipped to both pictures.
  void Draw(int x, int y, const Bitmap32& src);
  void Draw(int x, int y, const Bitmap32& src, const Rect& from);

  // Draws src's rectangle `from` scaled into this picture's rectangle `to`, with
  // src's filter, draw mode and master alpha. `to` may lie partly or wholly off
  // this picture: the scale stays that of the whole rectangle and only the visible
  // part is drawn. Target pixels whose source pixel lies outside `src` are left
  // alone; bilinear samples never reach beyond `from`. Empty or reversed rectangles
  // draw nothing.
  void DrawScaled(const Rect& to, const Bitmap32& src, const Rect& from);
  void DrawScaled(const Rect& to, const Bitmap32& src) { DrawScaled(to, src, src.Bounds()); }

  // The canvas rectangle copy: `from` of src copied opaquely into `to`, clipped to
  // this picture, stretched (nearest neighbour, target pixel t of a rectangle dw
  // wide taking source pixel from.left + t * sw / dw rounded down) when the two
  // rectangles differ in size. Target pixels whose source pixel lies outside `src`
  // are left alone.
  void StretchCopy(const Rect& to, const Bitmap32& src, const Rect& from);

  // Same size and same pixels; the drawing settings are not compared.
  bool operator==(const Bitmap32& o) const {
    return width_ == o.width_ && height_ == o.height_ && pixels_ == o.pixels_;
  }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel32> pixels_;
  DrawMode mode_ = DrawMode::kOpaque;
  uint8_t master_alpha_ = 255;
  ScaleFilter filter_ = ScaleFilter::kNearest;
};

}  // namespace gd
