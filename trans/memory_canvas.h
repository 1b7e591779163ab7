// A canvas over a picture in memory: the target of tests and benchmarks.
#pragma once

#include "trans/canvas.h"

namespace gd {

class MemoryCanvas : public Canvas {
 public:
  explicit MemoryCanvas(Bitmap32& pixels) : pixels_(pixels) {}  // not owned

  void Draw(const Rect& to, const Bitmap32& src, const Rect& from) override;
  void Capture(const Rect& area, Bitmap32& out) const override;
  bool MixFrame(const Bitmap32& under, const Bitmap32& over, uint8_t v) override;
  bool DrawScaledFrame(const Rect& to, const Bitmap32& src, const Rect& from, const Rect& clip) override;

 private:
  Bitmap32& pixels_;
};

}  // namespace gd
