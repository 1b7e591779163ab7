#include "trans/gdi_canvas.h"

#include <cstring>
#include <stdexcept>

#include "win/bitmap_info.h"
#include "winui/dc.h"

namespace gd {
namespace {

// The window's DC for one call; a window without one cannot be painted.
HDC CheckedDc(const win::WindowDc& dc) {
  if (dc.Get() == nullptr) throw std::runtime_error("no device context");
  return dc.Get();
}

}  // namespace

void GdiCanvas::Draw(const Rect& to, const Bitmap32& src, const Rect& from) {
  // Never hand GDI rows outside the picture.
  if (to.IsEmpty() || from.IsEmpty() || from.Intersect(src.Bounds()) != from) return;
  const win::WindowDc windowDc(window_);
  const HDC dc = CheckedDc(windowDc);
  // Hand GDI only the source rows, so the source origin needs no bottom-up flip.
  const BITMAPINFO info = win::TopDownBitmapInfo(src.Width(), from.Height());
  SetStretchBltMode(dc, COLORONCOLOR);
  StretchDIBits(dc, to.left, to.top, to.Width(), to.Height(), from.left, 0, from.Width(),
                from.Height(), src.Row(from.top), &info, DIB_RGB_COLORS, SRCCOPY);
}

void GdiCanvas::Capture(const Rect& area, Bitmap32& out) const {
  out.SetSize(area.Width(), area.Height());
  if (out.Empty()) return;
  const win::WindowDc windowDc(window_);
  const HDC dc = CheckedDc(windowDc);
  const BITMAPINFO info = win::TopDownBitmapInfo(out.Width(), out.Height());
  void* bits = nullptr;
  HBITMAP section = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (section == nullptr) throw std::runtime_error("no DIB section");
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ previous = SelectObject(memory, section);
  BitBlt(memory, 0, 0, out.Width(), out.Height(), dc, area.left, area.top, SRCCOPY);
  GdiFlush();
  std::memcpy(out.Pixels().data(), bits, out.Pixels().size_bytes());
  SelectObject(memory, previous);
  DeleteDC(memory);
  DeleteObject(section);
}

}  // namespace gd
