// The borderless window over a monitor other than the primary. It paints a
// picture its owner keeps (that monitor's screen).
#pragma once

#include <vector>

#include "draw/bitmap32.h"
#include "draw/rect.h"
#include "winui/window.h"

namespace gd {

class MonitorWindow : public win::Window {
 public:
  // Creates the window exactly over `area`, hidden, painting `picture`, which
  // must outlive the window.
  bool Open(const RECT& area, HWND owner, const Bitmap32& picture);

 protected:
  void OnPaint(HDC dc, const PAINTSTRUCT& paint) override;
  bool OnEraseBackground(HDC) override { return true; }  // the surface covers everything

 private:
  const Bitmap32* picture_ = nullptr;
};

// The areas of the screens a show covers now, the primary's first, then the
// other monitors in the order the system lists them.
std::vector<Rect> SystemScreenAreas();

// The pixels per inch of the monitor at `area`, as the system scales it there;
// the screen's setting where the system knows no per-monitor scale.
int MonitorDpi(const Rect& area);

}  // namespace gd
