// The borderless window over the second monitor. It paints a picture its owner
// keeps (the second screen's surface).
#pragma once

#include <vector>

#include "draw/bitmap32.h"
#include "winui/window.h"

namespace gd {

class MonitorWindow : public win::Window {
 public:
  // Creates and shows the window exactly over `area`, painting `picture`, which
  // must outlive the window.
  bool Open(const RECT& area, HWND owner, const Bitmap32& picture);

 protected:
  void OnPaint(HDC dc, const PAINTSTRUCT& paint) override;
  bool OnEraseBackground(HDC) override { return true; }  // the surface covers everything

 private:
  const Bitmap32* picture_ = nullptr;
};

// The monitors in the system's order; index 0 is the first one listed.
std::vector<RECT> MonitorRects();

}  // namespace gd
