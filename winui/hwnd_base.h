// What a window, a dialog and a control wrapper share: the handle they stand
// for, the message being handled with the system's own answer to it, and the
// guard that stops a handler's exception at the system's boundary
// (winui/message_guard.h). Window, Dialog and Control build their message
// handling on it.
#pragma once

#include <windows.h>

#include <utility>

#include "winui/message_guard.h"

namespace gd::win {

class HwndBase {
 public:
  HwndBase() = default;
  virtual ~HwndBase() = default;
  // The system finds the object by its address, so it stays where it was made.
  HwndBase(const HwndBase&) = delete;
  HwndBase& operator=(const HwndBase&) = delete;

  HWND Handle() const { return hwnd_; }

 protected:
  struct Message {
    UINT msg = 0;
    WPARAM wp = 0;
    LPARAM lp = 0;
    bool defaulted = false;  // a handler left it to the system (DefaultHandling)
  };

  // The system's own answer to the message being handled, as the handler
  // received it: DefWindowProc for a window, the dialog manager's handling for
  // a dialog, the control's own procedure for a control's messages.
  virtual LRESULT DefaultHandling() = 0;

  // The message being handled; an empty one outside every handler.
  const Message& Current() const { return current_; }
  Message& Current() { return current_; }

  // Handles one message from the system: `handler` runs with it as the current
  // message, and the outer message is current again afterwards (a handler may
  // send messages to its own window). When the handler throws, the answer is
  // `fallback()`, with the message still current.
  template <typename Handler, typename Fallback>
  auto Guarded(UINT msg, WPARAM wp, LPARAM lp, Handler&& handler, Fallback&& fallback) noexcept {
    const Message outer = std::exchange(current_, Message{msg, wp, lp});
    auto result = CallGuarded(msg, std::forward<Handler>(handler), std::forward<Fallback>(fallback));
    current_ = outer;
    return result;
  }

  void SetHandle(HWND hwnd) { hwnd_ = hwnd; }

 private:
  HWND hwnd_ = nullptr;
  Message current_;
};

}  // namespace gd::win
