/*
 * Keeps one surface per monitor, with the main window's at index 0, and carries changes through to
 * the windows. SetMain comes first, because monitor windows take their owner from it. New pictures
 * are stored in the surface and the window is invalidated, so painting follows later. When the
 * monitors change, Rearrange moves surviving surfaces into a new list and lets the rest be
 * destroyed.
 */
#include "saver/window/screen_surface.h"

#include "saver/window/monitor_layout.h"
#include "saver/window/monitor_window.h"
#include "trans/gdi_canvas.h"

namespace gd {

// Defined here because deleting the MonitorWindow member needs its full type, which the header
// only declares.
ScreenSurface::ScreenSurface() = default;
ScreenSurface::~ScreenSurface() = default;

void ScreenSurface::Show(Bitmap32 composed) {
  picture = std::move(composed);
  InvalidateRect(window, nullptr, FALSE);
}

void ScreenSurface::ShowPart(Bitmap32 composed, const RECT& changed) {
  picture = std::move(composed);
  // Pixels outside `changed` are not repainted, so a difference there would stay unseen until a
  // later paint.
  InvalidateRect(window, &changed, FALSE);
}

// The main surface exists from the start, so Main() is valid even before SetMain.
Screens::Screens() { surfaces_.push_back(std::make_unique<ScreenSurface>()); }
Screens::~Screens() = default;

void Screens::SetMain(HWND window, const Rect& area, HWND owner) {
  ScreenSurface& main = Main();
  main.window = window;
  main.area = area;
  main.dpi = MonitorDpi(area);
  main.picture.SetSize(area.Width(), area.Height(), MakePixel(0, 0, 0));
  owner_ = owner;
}

std::unique_ptr<ScreenSurface> Screens::NewMonitorScreen(const Rect& area) {
  auto added = std::make_unique<ScreenSurface>();
  added->area = area;
  added->dpi = MonitorDpi(area);
  added->picture.SetSize(area.Width(), area.Height(), MakePixel(0, 0, 0));
  auto window = std::make_unique<MonitorWindow>();
  // The window keeps the address of this picture. The surface lives on the heap and only its
  // pointer moves between lists, so the address holds.
  if (!window->Open(RECT{area.left, area.top, area.right, area.bottom}, owner_, added->picture)) return nullptr;
  added->window = window->Handle();
  added->monitorWindow = std::move(window);
  return added;
}

bool Screens::AddMonitor(const Rect& area) {
  auto added = NewMonitorScreen(area);
  if (!added) return false;
  surfaces_.push_back(std::move(added));
  return true;
}

void Screens::ShowMonitors() {
  // Painted at once: when the main window's first frame shows, every monitor is covered.
  for (size_t i = 1; i < surfaces_.size(); ++i) {
    // SW_SHOWNA shows the window without activating it, and UpdateWindow paints it now instead of
    // waiting for the message queue.
    ShowWindow(surfaces_[i]->window, SW_SHOWNA);
    UpdateWindow(surfaces_[i]->window);
  }
}

std::vector<Rect> Screens::Areas() const {
  std::vector<Rect> areas;
  for (const auto& surface : surfaces_) areas.push_back(surface->area);
  return areas;
}

void Screens::CreateCanvases() {
  ForEach([](ScreenSurface& screen) { screen.canvas = std::make_unique<GdiCanvas>(screen.window); });
}

void Screens::HideAll() {
  ForEach([](ScreenSurface& screen) { ShowWindow(screen.window, SW_HIDE); });
}

void Screens::CloseMonitors() { surfaces_.resize(1); }

// With areas P, A, B before and P, B, C now, `kept` is 0, 2, -1: the main surface stays, B's moves
// to index 1, C gets a new window and A's is destroyed.
void Screens::Rearrange(std::span<const Rect> areas, const PaintScreen& paint) {
  if (areas.empty()) return;
  const std::vector<Rect> before = Areas();
  const std::vector<int> kept = ScreensKept(before, areas);
  // Read before the main surface is moved out of the list, after which Main() would dereference
  // null.
  const bool withCanvases = Main().canvas != nullptr;

  std::vector<std::unique_ptr<ScreenSurface>> next;
  next.push_back(std::move(surfaces_.front()));
  ScreenSurface& main = *next.front();
  // The main window takes the first area even if another monitor's window was there; that surface
  // is not carried over and closes.
  if (kept[0] != 0) {
    main.area = areas[0];
    main.dpi = MonitorDpi(areas[0]);
    main.picture.SetSize(areas[0].Width(), areas[0].Height(), MakePixel(0, 0, 0));
    paint(main);
    SetWindowPos(main.window, nullptr, areas[0].left, areas[0].top, areas[0].Width(), areas[0].Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(main.window, nullptr, FALSE);
  }
  for (size_t i = 1; i < areas.size(); ++i) {
    const int from = kept[i];
    // Index 0 is excluded because the main surface has already moved: the old primary's place, if
    // now secondary, gets a new window. The null test covers an area listed twice, whose surface
    // is already taken.
    if (from > 0 && surfaces_[static_cast<size_t>(from)]) {
      next.push_back(std::move(surfaces_[static_cast<size_t>(from)]));
      continue;
    }
    auto added = NewMonitorScreen(areas[i]);
    // A window that cannot be made is skipped, so there may be fewer screens than areas and later
    // indices shift down.
    if (!added) continue;
    paint(*added);
    if (withCanvases) added->canvas = std::make_unique<GdiCanvas>(added->window);
    ShowWindow(added->window, SW_SHOWNA);
    next.push_back(std::move(added));
  }
  surfaces_ = std::move(next);  // the screens of monitors that went close with their windows
}

}  // namespace gd
