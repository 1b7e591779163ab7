// A 32-bit picture: pixels of blue, green, red, alpha in memory order, that is
// 0xAARRGGBB as a little-endian 32-bit value. The picture type of the transition
// engine, the runtime's composition and the builder's previews.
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

  // Fills the part of `r` inside the picture.
  void FillRect(const Rect& r, Pixel32 p);
  // Copies `src`'s rectangle `from` (clipped to `src`) to (x, y) unscaled,
  // clipped to this picture.
  void CopyRect(int x, int y, const Bitmap32& src, const Rect& from);

  bool operator==(const Bitmap32&) const = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel32> pixels_;
};

}  // namespace gd
