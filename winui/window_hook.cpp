/*
 * Subclasses one window at a time and offers its messages to a handler first; an empty answer
 * passes the message on to the control. The window keeps a pointer to the hook, so the hook must
 * stay in place while attached.
 */
#include "winui/window_hook.h"

#include <commctrl.h>

#include "winui/message_guard.h"

namespace gd::win {

bool WindowHook::Attach(HWND window, Handler handler) {
  Detach();
  handler_ = std::move(handler);
  if (!window || !SetWindowSubclass(window, Procedure, 1, reinterpret_cast<DWORD_PTR>(this))) return false;
  window_ = window;
  return true;
}

void WindowHook::Detach() {
  if (window_ && IsWindow(window_)) RemoveWindowSubclass(window_, Procedure, 1);
  window_ = nullptr;
}

LRESULT WindowHook::CallControl(UINT msg, WPARAM wp, LPARAM lp) { return DefSubclassProc(window_, msg, wp, lp); }

LRESULT CALLBACK WindowHook::Procedure(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR self) {
  auto* hook = reinterpret_cast<WindowHook*>(self);
  // The handler does not see this last message. Clearing window_ here keeps a later Detach from
  // touching a dead handle.
  if (msg == WM_NCDESTROY) {
    RemoveWindowSubclass(hwnd, Procedure, 1);
    hook->window_ = nullptr;
    return DefSubclassProc(hwnd, msg, wp, lp);
  }
  const std::optional<LRESULT> answer =
      CallGuarded(msg, [&] { return hook->handler_(msg, wp, lp); }, [] { return std::optional<LRESULT>(); });
  return answer ? *answer : DefSubclassProc(hwnd, msg, wp, lp);
}

}  // namespace gd::win
