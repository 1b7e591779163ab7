#include "winui/window_hook.h"

#include <commctrl.h>

namespace gd::win {

bool WindowHook::Attach(HWND window, Handler handler) {
  handler_ = std::move(handler);
  SetHandle(window);
  return SeeControlMessages(window);
}

LRESULT WindowHook::CallControl(UINT msg, WPARAM wp, LPARAM lp) { return DefSubclassProc(Handle(), msg, wp, lp); }

LRESULT WindowHook::OnControlMessage(UINT msg, WPARAM wp, LPARAM lp) {
  const std::optional<LRESULT> answer = handler_ ? handler_(msg, wp, lp) : std::nullopt;
  return answer ? *answer : DefaultHandling();
}

}  // namespace gd::win
