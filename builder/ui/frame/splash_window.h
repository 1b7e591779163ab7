// The window that shows while the builder starts: the product's name on a
// plain panel in the middle of the screen.
#pragma once

#include "winui/window.h"

namespace gd {

class SplashWindow final : public win::Window {
 public:
  // Creates, shows and paints the window at once (the message loop is not running yet).
  bool CreateAndPaint();
  void Hide() { ShowWindow(Handle(), SW_HIDE); }

 protected:
  void OnPaint(HDC dc, const PAINTSTRUCT& paint) override;
  bool OnEraseBackground(HDC dc) override;

 private:
  UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
};

}  // namespace gd
