/*
 * Keeps each screen's window, picture and canvas together and applies show-wide steps to all of
 * them. New pictures are stored first and the window is then invalidated, so drawing happens at
 * its next paint.
 */
#include "saver/window/screen_surface.h"

#include "saver/window/monitor_window.h"
#include "trans/gdi_canvas.h"

namespace gd {

void ScreenSurface::Show(Bitmap32 composed) {
  picture = std::move(composed);
  InvalidateRect(window, nullptr, FALSE);
}

void ScreenSurface::ShowPart(Bitmap32 composed, const RECT& changed) {
  picture = std::move(composed);
  InvalidateRect(window, &changed, FALSE);
}

// Defined here because the header only declares MonitorWindow, and deleting it through unique_ptr
// needs the full type.
Screens::Screens() = default;
Screens::~Screens() = default;

void Screens::SetMain(HWND window, int width, int height) {
  ScreenSurface& main = Main();
  main.window = window;
  main.picture.SetSize(width, height, MakePixel(0, 0, 0));
}

bool Screens::AddMonitor(const RECT& area, HWND owner, const Bitmap32& initial) {
  if (count_ == kMaxScreens) return false;
  ScreenSurface& added = surfaces_[static_cast<size_t>(count_)];
  added.picture = initial;
  // The window keeps a pointer to added.picture, so it is given the copy in the fixed array, whose
  // address stays the same, and not `initial`.
  auto window = std::make_unique<MonitorWindow>();
  if (!window->Open(area, owner, added.picture)) {
    added = ScreenSurface{};
    return false;
  }
  added.window = window->Handle();
  monitorWindow_ = std::move(window);
  ++count_;
  return true;
}

void Screens::ShowOnAll(const Bitmap32& composed) {
  for (ScreenSurface& screen : All()) screen.Show(composed);
}

void Screens::CreateCanvases() {
  for (ScreenSurface& screen : All()) screen.canvas = std::make_unique<GdiCanvas>(screen.window);
}

void Screens::HideAll() {
  for (ScreenSurface& screen : All()) ShowWindow(screen.window, SW_HIDE);
}

void Screens::CloseMonitors() {
  // Clears the surfaces first, so their canvases go before the window they draw on.
  for (int i = 1; i < count_; ++i) surfaces_[static_cast<size_t>(i)] = ScreenSurface{};
  monitorWindow_.reset();
  count_ = 1;
}

}  // namespace gd
