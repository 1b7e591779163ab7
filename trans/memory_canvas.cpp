/*
 * Serves the canvas calls straight from a bitmap held by reference, which must outlive the canvas.
 */
#include "trans/memory_canvas.h"

#include "draw/mix.h"

namespace gd {

void MemoryCanvas::Draw(const Rect& to, const Bitmap32& src, const Rect& from) {
  pixels_.StretchCopy(to, src, from);
}

void MemoryCanvas::Capture(const Rect& area, Bitmap32& out) const {
  out.SetSize(area.Width(), area.Height());
  out.CopyRect(0, 0, pixels_, area);
}

bool MemoryCanvas::MixFrame(const Bitmap32& under, const Bitmap32& over, uint8_t v) {
  const auto sameSize = [](const Bitmap32& a, const Bitmap32& b) {
    return a.Width() == b.Width() && a.Height() == b.Height();
  };
  // A size mismatch returns false with the pixels untouched, before any mixing starts.
  if (!sameSize(pixels_, under) || !sameSize(pixels_, over)) return false;
  MixOpaque(pixels_, under, over, v);
  return true;
}

bool MemoryCanvas::DrawScaledFrame(const Rect& to, const Bitmap32& src, const Rect& from, const Rect& clip) {
  // DrawScaled is given no clip, so only a clip equal to the whole picture is accepted.
  if (clip != pixels_.Bounds()) return false;
  pixels_.DrawScaled(to, src, from);
  return true;
}

}  // namespace gd
