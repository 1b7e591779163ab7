// The system's screensaver protocol around the main window: what the system
// expects of a full-screen saver, its preview and its configuration box, and
// what must be restored when the program ends.
#pragma once

#include <windows.h>

namespace gd {

class ScreenSaverProtocol {
 public:
  ScreenSaverProtocol() = default;
  // Restores system keys, the cursor and the display settings window.
  ~ScreenSaverProtocol();
  ScreenSaverProtocol(const ScreenSaverProtocol&) = delete;
  ScreenSaverProtocol& operator=(const ScreenSaverProtocol&) = delete;

  // The window covers `primary` (the primary monitor's area), topmost; the
  // cursor is hidden and the system is told a screensaver runs (system keys off).
  void StartFullScreen(HWND window, const RECT& primary);
  // The window is a normal dialog of the given client size, centred on the
  // screen. With `disableDisplaySettings` the system's "Display Properties"
  // window is disabled while the dialog is open.
  void ShowConfigBox(HWND window, int clientWidth, int clientHeight, bool disableDisplaySettings);
  // The system's password-change dialog for `parent`, where the system has one.
  static void ChangePassword(HWND parent);
  // Whether the screensaver may close. Windows NT asks for the password itself,
  // on its own desktop, so a full-screen saver may always close.
  bool VerifyPassword(HWND window);
  // True for messages the protocol swallows: the system's request to start
  // another screensaver while this one runs.
  bool SwallowsMessage(UINT msg, WPARAM wp) const;

 private:
  bool fullScreen_ = false;
  bool cursorHidden_ = false;
  HWND disabledDisplaySettings_ = nullptr;
};

}  // namespace gd
