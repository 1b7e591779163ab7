/*
 * Creates the memory bitmap; size and pixel pointer are stored only on success, so a failed
 * section stays empty.
 */
#include "winui/dc.h"

#include "winui/bitmap_paint.h"

namespace gd::win {

DibSection::DibSection(int width, int height) {
  if (width <= 0 || height <= 0) return;
  const BITMAPINFO info = TopDownBitmapInfo(width, height);
  void* bits = nullptr;
  bitmap_.Reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bitmap_ || !bits) {
    bitmap_.Reset();
    return;
  }
  // The bitmap owns this memory, so the pointer is valid only while bitmap_ lives.
  pixels_ = static_cast<uint32_t*>(bits);
  width_ = width;
  height_ = height;
}

}  // namespace gd::win
