/*
 * Asks Windows where the monitors are and how each is scaled, and covers a monitor with a
 * borderless topmost window. The window holds only a pointer to its bitmap, so the owner changes
 * what shows by altering that bitmap and invalidating the window.
 */
#include "saver/window/monitor_window.h"

#include <vector>

#include "saver/window/monitor_layout.h"
#include "winui/bitmap_paint.h"

namespace gd {

std::vector<Rect> SystemScreenAreas() {
  std::vector<Monitor> monitors;
  // The callback runs before EnumDisplayMonitors returns, so a pointer to the local vector can
  // travel through LPARAM. Without a device context, the rectangle it gets is the monitor's place
  // on the desktop.
  EnumDisplayMonitors(
      nullptr, nullptr,
      [](HMONITOR monitor, HDC, LPRECT r, LPARAM data) -> BOOL {
        MONITORINFO info{};
        info.cbSize = sizeof info;
        // If the query fails the monitor is still listed, just not as the primary.
        const bool primary = GetMonitorInfoW(monitor, &info) && (info.dwFlags & MONITORINFOF_PRIMARY) != 0;
        reinterpret_cast<std::vector<Monitor>*>(data)->push_back({Rect{r->left, r->top, r->right, r->bottom}, primary});
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&monitors));
  const Rect primaryScreen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  return ScreenAreas(monitors, primaryScreen);
}

int MonitorDpi(const Rect& area) {
  // GetDpiForMonitor came with Windows 8.1: looked up, not linked.
  using GetDpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
  constexpr int kEffectiveDpi = 0;
  // Looked up once per process. The library is not released, so the stored pointer stays valid; it
  // is null where the library or function does not exist.
  static const auto getDpi = [] {
    HMODULE shcore = LoadLibraryW(L"shcore.dll");
    return shcore ? reinterpret_cast<GetDpiForMonitorFn>(
                        reinterpret_cast<void*>(GetProcAddress(shcore, "GetDpiForMonitor")))
                  : nullptr;
  }();
  const RECT r{area.left, area.top, area.right, area.bottom};
  UINT x = 0, y = 0;
  if (getDpi && SUCCEEDED(getDpi(MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST), kEffectiveDpi, &x, &y)) && y > 0)
    return static_cast<int>(y);
  HDC screen = GetDC(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
  if (screen) ReleaseDC(nullptr, screen);
  return dpi;
}

bool MonitorWindow::Open(const RECT& area, HWND owner, const Bitmap32& picture) {
  const int w = area.right - area.left;
  const int h = area.bottom - area.top;
  // Set before Create, so the pointer is in place for any paint message.
  picture_ = &picture;
  return Create(L"GlimmerdeckMonitor", WS_EX_TOPMOST | WS_EX_TOOLWINDOW, WS_POPUP, L"", area.left, area.top, w, h,
                owner);
}

void MonitorWindow::OnPaint(HDC dc, const PAINTSTRUCT&) { win::PaintBitmap32(dc, 0, 0, *picture_); }

}  // namespace gd
