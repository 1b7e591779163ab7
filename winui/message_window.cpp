/*
 * Offers each message to the callback first and falls back to the base class when it gives no
 * answer.
 */
#include "winui/message_window.h"

#include <stdexcept>
#include <utility>

namespace gd::win {

// The handler is stored before Create, because messages already arrive during creation.
MessageWindow::MessageWindow(Handler handler) : handler_(std::move(handler)) {
  if (!Create(L"GlimmerdeckMessageWindow", 0, 0, L"", 0, 0, 0, 0, HWND_MESSAGE, 0))
    throw std::runtime_error("cannot create a message window");
}

LRESULT MessageWindow::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  if (handler_) {
    if (const std::optional<LRESULT> answer = handler_(msg, wp, lp)) return *answer;
  }
  return Window::WndProc(msg, wp, lp);
}

}  // namespace gd::win
