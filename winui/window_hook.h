// Sees a control's messages before the control does (the system's window
// subclassing), for what a control's notifications do not tell: keys such as
// Delete and Enter in a list box (the Media and Music pages), or a click on a
// plain picture panel (the screensaver's banner strip). The
// control stays its parent's: the hook neither destroys it nor takes its
// notifications.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>

#include "winui/control.h"

namespace gd::win {

class WindowHook : public Control {
 public:
  // Returns the answer to a message it handled; nothing lets the control have it.
  using Handler = std::function<std::optional<LRESULT>(UINT msg, WPARAM wp, LPARAM lp)>;

  bool Attach(HWND window, Handler handler);
  void Detach() { StopSeeingControlMessages(); }
  // The control's own handling of a message, from inside the handler.
  LRESULT CallControl(UINT msg, WPARAM wp, LPARAM lp);

 protected:
  LRESULT OnControlMessage(UINT msg, WPARAM wp, LPARAM lp) override;

 private:
  Handler handler_;
};

}  // namespace gd::win
