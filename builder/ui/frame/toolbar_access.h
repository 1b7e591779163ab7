// The toolbar by keyboard, reached the way the menus are: F10 or Alt puts the
// keyboard on the menu bar, and from there Tab or Ctrl+Tab (as between the
// command bars of office programs) on the toolbar, its first button lit
// (winui/toolbar.h: the arrows move along it, Enter presses, Escape leaves).
// Shift+Tab and Ctrl+Shift+Tab from the menu bar reach it too.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>

#include "winui/toolbar.h"
#include "winui/window_hook.h"

namespace gd {

class ToolbarAccess {
 public:
  ToolbarAccess() = default;
  ~ToolbarAccess();
  ToolbarAccess(const ToolbarAccess&) = delete;
  ToolbarAccess& operator=(const ToolbarAccess&) = delete;

  // `window` is the window with the menu bar; `toolbar` gives its toolbar as
  // it is now (a change of DPI makes it anew).
  void Attach(HWND window, std::function<win::Toolbar*()> toolbar);

  // F10, or Alt alone, pressed and released opens the menu bar whatever
  // control has the keyboard (some controls keep these keys from the system's
  // own handling); true when `msg` was such a key. Alt with another key stays
  // the system's (the menus' letters, Alt+F4).
  bool OnKey(const MSG& msg);

 private:
  std::optional<LRESULT> WindowMessage(UINT msg, WPARAM wp, LPARAM lp);
  static LRESULT CALLBACK KeyDuringMenu(int code, WPARAM wp, LPARAM lp);
  void StopWatchingKeys();

  HWND window_ = nullptr;
  std::function<win::Toolbar*()> toolbar_;
  win::WindowHook windowHook_;
  HHOOK keys_ = nullptr;  // while the menu bar has the keyboard
  bool toToolbar_ = false;
  bool f10Down_ = false;
  bool altAlone_ = false;  // Alt is down and no other key came since
};

}  // namespace gd
