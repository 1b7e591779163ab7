// The exit banner: a borderless window with the banner picture and a small
// close box, shown once after the screensaver's window has closed.
#pragma once

#include <optional>
#include <string>

#include "draw/bitmap32.h"
#include "winui/window.h"

namespace gd {

class ExitWindow : public win::Window {
 public:
  static constexpr int kCloseSize = 21;
  static constexpr int kCloseRight = 9;  // from the right edge
  static constexpr int kCloseTop = 8;

  // Shows the picture centred on the screen and returns when the window closes.
  // A click on the banner opens `link` (when it is a web address) and closes.
  void ShowModal(const Bitmap32& banner, const std::optional<std::string>& link);

 protected:
  void OnPaint(HDC dc, const PAINTSTRUCT& paint) override;
  bool OnSetCursor(HWND under, int hitTest, UINT mouseMsg) override;
  void OnLButtonUp(POINT at, UINT keys) override;
  void OnClose() override { OnCloseBox(); }

 private:
  RECT CloseBox() const;
  void OnBannerClick();
  void OnCloseBox();

  Bitmap32 banner_;
  std::optional<std::string> link_;
  bool closed_ = false;
};

}  // namespace gd
