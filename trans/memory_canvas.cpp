#include "trans/memory_canvas.h"

namespace gd {

void MemoryCanvas::Draw(const Rect& to, const Bitmap32& src, const Rect& from) {
  pixels_.StretchCopy(to, src, from);
}

void MemoryCanvas::Capture(const Rect& area, Bitmap32& out) const {
  out.SetSize(area.Width(), area.Height());
  out.CopyRect(0, 0, pixels_, area);
}

}  // namespace gd
