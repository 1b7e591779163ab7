// The screens a show covers. Each screen has a window, the picture that window
// paints, and the canvas transitions paint it through; everything that treats
// the screens alike walks over them here.
#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <span>

#include "draw/bitmap32.h"
#include "trans/canvas.h"

namespace gd {

class MonitorWindow;

struct ScreenSurface {
  HWND window = nullptr;            // not owned
  Bitmap32 picture;                 // what the window paints, screen-sized
  std::unique_ptr<Canvas> canvas;   // set once the slideshow starts

  // The window shows `composed` at its next paint.
  void Show(Bitmap32 composed);
  // Only `changed` of the new picture differs from what is on screen.
  void ShowPart(Bitmap32 composed, const RECT& changed);
};

class Screens {
 public:
  static constexpr int kMaxScreens = 2;

  Screens();
  ~Screens();
  Screens(const Screens&) = delete;
  Screens& operator=(const Screens&) = delete;

  // The first screen is the main window, as large as the primary monitor.
  void SetMain(HWND window, int width, int height);
  // Adds a window over the second monitor, showing `initial`; false when the
  // window could not be made.
  bool AddMonitor(const RECT& area, HWND owner, const Bitmap32& initial);

  int Count() const { return count_; }
  ScreenSurface& Main() { return surfaces_[0]; }
  ScreenSurface& operator[](int index) { return surfaces_[static_cast<size_t>(index)]; }
  std::span<ScreenSurface> All() { return {surfaces_.data(), static_cast<size_t>(count_)}; }
  // Screen `index`, or the main one once that screen has closed.
  ScreenSurface& AtOrMain(int index) { return index < count_ ? (*this)[index] : Main(); }

  // The next screen after `index`, round the set: items alternate between screens.
  int After(int index) const { return (index + 1) % count_; }

  void ShowOnAll(const Bitmap32& composed);
  void CreateCanvases();
  void HideAll();
  // Closes the monitor windows; only the main window's screen stays. Transitions
  // must have ended (their canvases go).
  void CloseMonitors();

 private:
  std::array<ScreenSurface, kMaxScreens> surfaces_;
  int count_ = 1;
  std::unique_ptr<MonitorWindow> monitorWindow_;
};

}  // namespace gd
