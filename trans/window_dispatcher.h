// Windows only: runs the worker's calls on the main thread through a hidden
// message window that the main thread creates and owns.
#pragma once

#include <windows.h>

#include "trans/dispatcher.h"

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
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  HWND window_ = nullptr;
};

}  // namespace gd
