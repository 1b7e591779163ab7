// The presentation program's control panel: five buttons for Play, Pause, Back,
// Next and Close, shown near the bottom of the screen on mouse movement.
#pragma once

#include <functional>

#include "winui/window.h"

namespace gd {

class PresentationPanel : public win::Window {
 public:
  static constexpr int kWidth = 193;
  static constexpr int kHeight = 41;
  enum Command { kPlay = 100, kPause, kBack, kNext, kClose };

  // Creates the hidden panel in `parent`, centred 20 pixels above the bottom.
  bool Open(HWND parent, int screenWidth, int screenHeight, std::function<void(Command)> onCommand);
  void SetPlaying(bool playing);  // Play disabled while playing, Pause while paused
  void Show(bool visible);
  bool Visible() const;
  // True when the screen point lies on the panel.
  bool Contains(POINT screenPoint) const;

 protected:
  void OnCommand(int id, int code, HWND control) override;

 private:
  std::function<void(Command)> onCommand_;
};

}  // namespace gd
