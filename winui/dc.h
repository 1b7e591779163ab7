// Device-context scopes and the memory picture (DIB section) our drawing code
// renders into. Each owns what it acquired and gives it back in its destructor.
#pragma once

#include <windows.h>

#include <cstdint>

#include "winui/gdi_object.h"

namespace gd::win {

// A window's client-area DC (GetDC/ReleaseDC).
class WindowDc {
 public:
  explicit WindowDc(HWND hwnd) : hwnd_(hwnd), dc_(GetDC(hwnd)) {}
  ~WindowDc() { ReleaseDC(hwnd_, dc_); }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  HDC Get() const { return dc_; }

 private:
  HWND hwnd_;
  HDC dc_;
};

// A paint between BeginPaint and EndPaint.
class PaintDc {
 public:
  explicit PaintDc(HWND hwnd) : hwnd_(hwnd), dc_(BeginPaint(hwnd, &paint_)) {}
  ~PaintDc() { EndPaint(hwnd_, &paint_); }
  PaintDc(const PaintDc&) = delete;
  PaintDc& operator=(const PaintDc&) = delete;
  HDC Get() const { return dc_; }
  const PAINTSTRUCT& Paint() const { return paint_; }

 private:
  HWND hwnd_;
  PAINTSTRUCT paint_{};
  HDC dc_;
};

// A memory DC compatible with `like` (the screen when null).
class MemoryDc {
 public:
  explicit MemoryDc(HDC like = nullptr) : dc_(CreateCompatibleDC(like)) {}
  ~MemoryDc() {
    if (dc_) DeleteDC(dc_);
  }
  MemoryDc(const MemoryDc&) = delete;
  MemoryDc& operator=(const MemoryDc&) = delete;
  HDC Get() const { return dc_; }

 private:
  HDC dc_;
};

// A 32-bit top-down DIB section: a GDI bitmap whose pixels (0x00RRGGBB, rows
// top-down like Bitmap32) the program reads and writes directly. Call GdiFlush
// before reading what GDI drew.
class DibSection {
 public:
  DibSection() = default;
  DibSection(int width, int height);
  explicit operator bool() const { return static_cast<bool>(bitmap_); }
  HBITMAP Get() const { return bitmap_.Get(); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  uint32_t* Pixels() const { return pixels_; }

 private:
  GdiObject<HBITMAP> bitmap_;
  uint32_t* pixels_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace gd::win
