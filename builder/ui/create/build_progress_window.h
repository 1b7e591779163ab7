// "Creating Screensaver": the window a build shows while it writes, one bar
// step per written part. Builds run on the window's own thread, so the window
// paints itself after each step instead of waiting for the message loop.
#pragma once

#include <windows.h>

#include "winui/dialog.h"

namespace gd {

class BuildProgressWindow final : public win::Dialog {
 public:
  // Shows the window centred, its bar at 0, over `owner`.
  bool Open(HWND owner);
  void SetMaximum(int maximum);
  void Step();
  // A failed build leaves the bar full before the window goes.
  void Fill();

 private:
  void Repaint();

  int maximum_ = 0;
  int position_ = 0;
};

}  // namespace gd
