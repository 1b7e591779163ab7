// Sees a control's messages before the control does (the system's window
// subclassing), for what a control's notifications do not tell: keys such as
// Delete and Enter in a list box, or the mouse while a row is dragged.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>

namespace gd::win {

class WindowHook {
 public:
  // Returns the answer to a message it handled; nothing lets the control have it.
  using Handler = std::function<std::optional<LRESULT>(UINT msg, WPARAM wp, LPARAM lp)>;

  WindowHook() = default;
  ~WindowHook() { Detach(); }
  WindowHook(const WindowHook&) = delete;
  WindowHook& operator=(const WindowHook&) = delete;

  bool Attach(HWND window, Handler handler);
  void Detach();
  // The control's own handling of a message, from inside the handler.
  LRESULT CallControl(UINT msg, WPARAM wp, LPARAM lp);

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR id, DWORD_PTR self);

  HWND window_ = nullptr;
  Handler handler_;
};

}  // namespace gd::win
