// Windows only: runs the worker's calls on the main thread through a hidden
// message window that the main thread creates and owns.
#pragma once

#include <windows.h>

#include <optional>

#include "trans/dispatcher.h"
#include "winui/message_window.h"

namespace gd {

class WindowDispatcher : public Dispatcher {
 public:
  WindowDispatcher();  // on the main thread
  ~WindowDispatcher() override;
  WindowDispatcher(const WindowDispatcher&) = delete;
  WindowDispatcher& operator=(const WindowDispatcher&) = delete;

  void Send(const std::function<void()>& call) override;
  void Post(std::function<void()> call) override;
  void ProcessMessages() override;

 private:
  static std::optional<LRESULT> RunCall(UINT message, LPARAM lparam);
  win::MessageWindow window_;
};

}  // namespace gd
