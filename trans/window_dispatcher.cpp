#include "trans/window_dispatcher.h"

#include <exception>
#include <memory>

namespace gd {
namespace {

constexpr UINT kSendMessage = WM_APP + 1;
constexpr UINT kPostMessage = WM_APP + 2;

// What a sent call carries across; exceptions must not cross the window procedure.
struct SentCall {
  const std::function<void()>* call;
  std::exception_ptr error;
};

}  // namespace

std::optional<LRESULT> WindowDispatcher::RunCall(UINT message, LPARAM lparam) {
  if (message == kSendMessage) {
    auto* sent = reinterpret_cast<SentCall*>(lparam);
    try {
      (*sent->call)();
    } catch (...) {
      sent->error = std::current_exception();
    }
    return 0;
  }
  if (message == kPostMessage) {
    std::unique_ptr<std::function<void()>> call(reinterpret_cast<std::function<void()>*>(lparam));
    try {
      (*call)();
    } catch (...) {
      // A notification's failure has nowhere to go.
    }
    return 0;
  }
  return std::nullopt;
}

WindowDispatcher::WindowDispatcher()
    : window_([](UINT message, WPARAM, LPARAM lparam) { return RunCall(message, lparam); }) {}

WindowDispatcher::~WindowDispatcher() {
  // Free the calls posted but never run.
  MSG msg;
  while (PeekMessageW(&msg, window_.Handle(), kPostMessage, kPostMessage, PM_REMOVE)) {
    delete reinterpret_cast<std::function<void()>*>(msg.lParam);
  }
}

void WindowDispatcher::Send(const std::function<void()>& call) {
  SentCall sent{&call, nullptr};
  SendMessageW(window_.Handle(), kSendMessage, 0, reinterpret_cast<LPARAM>(&sent));
  if (sent.error) std::rethrow_exception(sent.error);
}

void WindowDispatcher::Post(std::function<void()> call) {
  auto owned = std::make_unique<std::function<void()>>(std::move(call));
  if (PostMessageW(window_.Handle(), kPostMessage, 0, reinterpret_cast<LPARAM>(owned.get()))) owned.release();
}

void WindowDispatcher::ProcessMessages() {
  // Only the worker's calls are served here (sent calls arrive inside PeekMessage,
  // posted ones are queued for our window): input, timers and close requests of
  // the program's windows wait for the program's own loop, so nothing reenters
  // the code that is waiting for the worker.
  MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_SENDMESSAGE | QS_POSTMESSAGE);
  MSG msg;
  while (PeekMessageW(&msg, window_.Handle(), 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

}  // namespace gd
