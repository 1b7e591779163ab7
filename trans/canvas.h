// Where a transition paints. Every call happens on the main thread.
#pragma once

#include <cstdint>

#include "draw/bitmap32.h"
#include "draw/rect.h"

namespace gd {

class Canvas {
 public:
  virtual ~Canvas() = default;
  // Copies `from` of `src` onto `to`, stretched when the two sizes differ.
  virtual void Draw(const Rect& to, const Bitmap32& src, const Rect& from) = 0;
  // Makes `out` an `area`-sized copy of the canvas's current pixels.
  virtual void Capture(const Rect& area, Bitmap32& out) const = 0;
  // A crossfade frame straight into the canvas: MixOpaque(under, over, v) written
  // over its top-left corner, without drawing it through a picture of the
  // caller's first. False, changing nothing, when the canvas cannot (it is a
  // window, or its pixels differ in size): the caller then mixes and draws.
  virtual bool MixFrame(const Bitmap32& under, const Bitmap32& over, uint8_t v);
  // A zoom frame straight into the canvas: `from` of `src` drawn scaled into `to`
  // by Bitmap32::DrawScaled, clipped to `clip`. False, changing nothing, when the
  // canvas cannot (it is a window, or its bounds are not `clip`).
  virtual bool DrawScaledFrame(const Rect& to, const Bitmap32& src, const Rect& from, const Rect& clip);
};

inline bool Canvas::MixFrame(const Bitmap32&, const Bitmap32&, uint8_t) { return false; }
inline bool Canvas::DrawScaledFrame(const Rect&, const Bitmap32&, const Rect&, const Rect&) { return false; }

}  // namespace gd
