// Where a transition paints. Every call happens on the main thread.
#pragma once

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
};

}  // namespace gd
