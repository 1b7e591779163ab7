/*
 * Lists the monitors' rectangles and covers one of them with a popup that paints a picture kept by
 * its owner. Open notes the picture's address before creating the window, because OnPaint reads
 * through it.
 */
#include "saver/window/monitor_window.h"

#include <vector>

#include "winui/bitmap_paint.h"

namespace gd {

std::vector<RECT> MonitorRects() {
  std::vector<RECT> rects;
  EnumDisplayMonitors(
      nullptr, nullptr,
      [](HMONITOR, HDC, LPRECT r, LPARAM data) -> BOOL {
        reinterpret_cast<std::vector<RECT>*>(data)->push_back(*r);
        // TRUE keeps the enumeration going to the next monitor.
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&rects));
  return rects;
}

bool MonitorWindow::Open(const RECT& area, HWND owner, const Bitmap32& picture) {
  const int w = area.right - area.left;
  const int h = area.bottom - area.top;
  picture_ = &picture;
  if (!Create(L"GlimmerdeckMonitor", WS_EX_TOPMOST | WS_EX_TOOLWINDOW, WS_POPUP, L"", area.left, area.top, w, h,
              owner))
    return false;
  // Shows the window without activating it.
  ShowWindow(Handle(), SW_SHOWNA);
  return true;
}

void MonitorWindow::OnPaint(HDC dc, const PAINTSTRUCT&) { win::PaintBitmap32(dc, 0, 0, *picture_); }

}  // namespace gd
