// The screens a show covers, one per monitor. Each screen has a window, the
// picture that window paints at the monitor's own pixel size, the background
// items on it are composed over, and the canvas transitions paint it through;
// everything that treats the screens alike walks over them here.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "draw/bitmap32.h"
#include "draw/rect.h"
#include "trans/canvas.h"

namespace gd {

class MonitorWindow;

struct ScreenSurface {
  ScreenSurface();
  ~ScreenSurface();

  HWND window = nullptr;            // the main window's is not owned; the others' is monitorWindow
  Rect area;                        // the monitor's place on the desktop
  int dpi = 96;                     // the monitor's pixels per inch: labels are sized by it
  Bitmap32 picture;                 // what the window paints, the monitor's size
  Bitmap32 background;              // what items on this screen are composed over
  std::unique_ptr<Canvas> canvas;   // set once the slideshow starts
  std::unique_ptr<MonitorWindow> monitorWindow;

  int Width() const { return area.Width(); }
  int Height() const { return area.Height(); }
  // The window shows `composed` at its next paint.
  void Show(Bitmap32 composed);
  // Only `changed` of the new picture differs from what is on screen.
  void ShowPart(Bitmap32 composed, const RECT& changed);
};

class Screens {
 public:
  // Paints a screen's background (and shows it) before its window covers the
  // monitor: the desktop it is taken from must still show there.
  using PaintScreen = std::function<void(ScreenSurface&)>;

  Screens();
  ~Screens();
  Screens(const Screens&) = delete;
  Screens& operator=(const Screens&) = delete;

  // The first screen is the main window over the primary monitor; the monitor
  // windows made later are owned by `owner`.
  void SetMain(HWND window, const Rect& area, HWND owner);
  // Adds a screen over `area` (another monitor) with its window made but not
  // yet shown; false when the window could not be made.
  bool AddMonitor(const Rect& area);
  // Shows and paints the monitor windows (the main window shows itself).
  void ShowMonitors();

  int Count() const { return static_cast<int>(surfaces_.size()); }
  ScreenSurface& Main() { return *surfaces_.front(); }
  ScreenSurface& operator[](int index) { return *surfaces_[static_cast<size_t>(index)]; }
  // Screen `index`, or the main one once that screen has closed.
  ScreenSurface& AtOrMain(int index) { return index >= 0 && index < Count() ? (*this)[index] : Main(); }
  std::vector<Rect> Areas() const;

  template <typename F>
  void ForEach(F&& f) {
    for (auto& surface : surfaces_) f(*surface);
  }

  void CreateCanvases();
  void HideAll();
  // Closes the monitor windows; only the main window's screen stays. Transitions
  // must have ended (their canvases go).
  void CloseMonitors();

  // The monitors changed: the screens become one per area of `areas` (the
  // primary's first). A screen whose monitor stayed keeps its window and
  // picture; the main window moves to the new primary; every other screen is
  // new, painted by `paint` and shown. No transition may run meanwhile.
  void Rearrange(std::span<const Rect> areas, const PaintScreen& paint);

 private:
  std::unique_ptr<ScreenSurface> NewMonitorScreen(const Rect& area);

  std::vector<std::unique_ptr<ScreenSurface>> surfaces_;
  HWND owner_ = nullptr;
};

}  // namespace gd
