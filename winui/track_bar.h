// A track bar (slider): the effect speed of the Options page, the item
// properties window and the screensaver's settings dialog.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <functional>

#include "winui/control.h"

namespace gd::win {

class TrackBar : public Control {
 public:
  struct CreateArgs : ControlArgs {
    int minimum = 0;
    int maximum = 100;
    int position = 0;
    int tickFrequency = 0;  // 0: no ticks
    bool vertical = false;
  };

  bool Create(HWND parent, const CreateArgs& args);

  int Position() const { return static_cast<int>(SendMessageW(Handle(), TBM_GETPOS, 0, 0)); }
  // Moves the thumb without calling onPositionChanged.
  void SetPosition(int position);
  void SetRange(int minimum, int maximum);

  // The user moved the thumb (mouse or keys) to a new position.
  std::function<void(int position)> onPositionChanged;

 protected:
  void OnAttached() override { reported_ = Position(); }
  bool OnScroll(int code, LRESULT& result) override;

 private:
  // The control may report a key press at the end of the range that moved nothing.
  int reported_ = 0;
};

}  // namespace gd::win
