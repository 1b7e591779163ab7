// Windows only: a canvas that paints onto a window's client area through GDI.
#pragma once

#include <windows.h>

#include "trans/canvas.h"

namespace gd {

class GdiCanvas : public Canvas {
 public:
  explicit GdiCanvas(HWND window) : window_(window) {}  // not owned

  void Draw(const Rect& to, const Bitmap32& src, const Rect& from) override;
  void Capture(const Rect& area, Bitmap32& out) const override;

 private:
  HWND window_;
};

}  // namespace gd
