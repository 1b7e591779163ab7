#include "trans/gdi_canvas.h"

#include <cstring>
#include <stdexcept>

#include "win/bitmap_info.h"

namespace gd {
namespace {

// Owns a window's device context for one call.
class WindowDc {
 public:
  explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {
    if (dc_ == nullptr) throw std::runtime_error("no device context");
  }
  ~WindowDc() { ReleaseDC(window_, dc_); }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  HDC Get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

}  // namespace

void GdiCanvas::Draw(const Rect& to, const Bitmap32& src, const Rect& from) {
  // Never hand GDI rows outside the picture.
  if (to.IsEmpty() || from.IsEmpty() || from.Intersect(src.Bounds()) != from) return;
  WindowDc dc(window_);
  // Hand GDI only the source rows, so the source origin needs no bottom-up flip.
  const BITMAPINFO info = win::TopDownBitmapInfo(src.Width(), from.Height());
  SetStretchBltMode(dc.Get(), COLORONCOLOR);
  StretchDIBits(dc.Get(), to.left, to.top, to.Width(), to.Height(), from.left, 0, from.Width(),
                from.Height(), src.Row(from.top), &info, DIB_RGB_COLORS, SRCCOPY);
}

void GdiCanvas::Capture(const Rect& area, Bitmap32& out) const {
  out.SetSize(area.Width(), area.Height());
  if (out.Empty()) return;
  WindowDc dc(window_);
  const BITMAPINFO info = win::TopDownBitmapInfo(out.Width(), out.Height());
  void* bits = nullptr;
  HBITMAP section = CreateDIBSection(dc.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (section == nullptr) throw std::runtime_error("no DIB section");
  HDC memory = CreateCompatibleDC(dc.Get());
  HGDIOBJ previous = SelectObject(memory, section);
  BitBlt(memory, 0, 0, out.Width(), out.Height(), dc.Get(), area.left, area.top, SRCCOPY);
  GdiFlush();
  std::memcpy(out.Pixels().data(), bits, out.Pixels().size_bytes());
  SelectObject(memory, previous);
  DeleteDC(memory);
  DeleteObject(section);
}

}  // namespace gd
