#include "trans/window_dispatcher.h"

#include <exception>
#include <memory>
#include <stdexcept>

namespace gd {
namespace {

constexpr UINT kSendMessage = WM_APP + 1;
constexpr UINT kPostMessage = WM_APP + 2;
constexpr wchar_t kClassName[] = L"GlimmerdeckTransitionDispatcher";

// What a sent call carries across; exceptions must not cross the window procedure.
struct SentCall {
  const std::function<void()>* call;
  std::exception_ptr error;
};

}  // namespace

LRESULT CALLBACK WindowDispatcher::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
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
  return DefWindowProcW(window, message, wparam, lparam);
}

WindowDispatcher::WindowDispatcher() {
  WNDCLASSW wc{};
  wc.lpfnWndProc = WindowProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = kClassName;
  RegisterClassW(&wc);  // fails harmlessly when already registered
  window_ = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance,
                            nullptr);
  if (window_ == nullptr) throw std::runtime_error("no dispatcher window");
}

WindowDispatcher::~WindowDispatcher() {
  // Free the calls posted but never run.
  MSG msg;
  while (PeekMessageW(&msg, window_, kPostMessage, kPostMessage, PM_REMOVE)) {
    delete reinterpret_cast<std::function<void()>*>(msg.lParam);
  }
  DestroyWindow(window_);
}

void WindowDispatcher::Send(const std::function<void()>& call) {
  SentCall sent{&call, nullptr};
  SendMessageW(window_, kSendMessage, 0, reinterpret_cast<LPARAM>(&sent));
  if (sent.error) std::rethrow_exception(sent.error);
}

void WindowDispatcher::Post(std::function<void()> call) {
  auto owned = std::make_unique<std::function<void()>>(std::move(call));
  if (PostMessageW(window_, kPostMessage, 0, reinterpret_cast<LPARAM>(owned.get()))) owned.release();
}

void WindowDispatcher::ProcessMessages() {
  // Only the worker's calls are served here (sent calls arrive inside PeekMessage,
  // posted ones are queued for our window): input, timers and close requests of
  // the program's windows wait for the program's own loop, so nothing reenters
  // the code that is waiting for the worker.
  MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_SENDMESSAGE | QS_POSTMESSAGE);
  MSG msg;
  while (PeekMessageW(&msg, window_, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

}  // namespace gd
