// The borderless window over the second monitor, with its own 32-bit surface.
#pragma once

#include "draw/bitmap32.h"
#include "winui/window.h"

namespace gd {

class MonitorWindow : public win::Window {
 public:
  // Creates and shows the window exactly over `area`.
  bool Open(const RECT& area, HWND owner);
  Bitmap32& Surface() { return surface_; }

 protected:
  void OnPaint(HDC dc, const PAINTSTRUCT& paint) override;
  bool OnEraseBackground(HDC) override { return true; }  // the surface covers everything

 private:
  Bitmap32 surface_;
};

// The monitors in the system's order; index 0 is the first one listed.
std::vector<RECT> MonitorRects();

}  // namespace gd
