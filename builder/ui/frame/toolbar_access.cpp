#include "builder/ui/frame/toolbar_access.h"

namespace gd {
namespace {

// The window's message that hands the keyboard to the toolbar once the menu
// loop has ended (during it the loop owns the keyboard).
constexpr UINT kTakeToolbar = WM_APP + 0x34;

// The piece whose menu bar has the keyboard: at most one per thread.
thread_local ToolbarAccess* watching = nullptr;

}  // namespace

ToolbarAccess::~ToolbarAccess() { StopWatchingKeys(); }

void ToolbarAccess::Attach(HWND window, std::function<win::Toolbar*()> toolbar) {
  window_ = window;
  toolbar_ = std::move(toolbar);
  windowHook_.Attach(window, [this](UINT msg, WPARAM wp, LPARAM lp) { return WindowMessage(msg, wp, lp); });
}

bool ToolbarAccess::OnKey(const MSG& msg) {
  if (!window_) return false;
  const bool down = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
  const bool up = msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP;
  if (!down && !up) return false;
  const auto menuBar = [this] {
    // As the system does: the menu bar on the key's release.
    PostMessageW(window_, WM_SYSCOMMAND, SC_KEYMENU, 0);
    return true;
  };
  if (msg.wParam == VK_MENU) {
    if (down) {
      // Held down, the key repeats: still alone.
      if (!(msg.lParam & (1 << 30))) altAlone_ = true;
      return true;
    }
    if (!altAlone_) return false;
    altAlone_ = false;
    return menuBar();
  }
  if (down) altAlone_ = false;
  if (msg.wParam != VK_F10) return false;
  // Shift+F10 is the context menu's key, Ctrl+F10 and Alt+F10 the window's.
  for (int modifier : {VK_SHIFT, VK_CONTROL, VK_MENU}) {
    if (GetKeyState(modifier) & 0x8000) return false;
  }
  if (down) {
    f10Down_ = true;
    return true;
  }
  if (!f10Down_) return false;
  f10Down_ = false;
  return menuBar();
}

std::optional<LRESULT> ToolbarAccess::WindowMessage(UINT msg, WPARAM wp, LPARAM) {
  switch (msg) {
    case WM_ENTERMENULOOP:
      // The menu bar's loop, not a pop-up menu's (TrackPopupMenu says TRUE).
      if (!wp && !keys_) {
        toToolbar_ = false;
        watching = this;
        keys_ = SetWindowsHookExW(WH_KEYBOARD, KeyDuringMenu, nullptr, GetCurrentThreadId());
      }
      break;
    case WM_EXITMENULOOP:
      if (!wp) {
        StopWatchingKeys();
        if (toToolbar_) PostMessageW(window_, kTakeToolbar, 0, 0);
        toToolbar_ = false;
      }
      break;
    case kTakeToolbar:
      if (win::Toolbar* toolbar = toolbar_ ? toolbar_() : nullptr) {
        // As a dialog does once the keyboard is used: the marks show.
        SendMessageW(window_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
        toolbar->TakeKeyboard();
      }
      return 0;
  }
  return std::nullopt;
}

LRESULT CALLBACK ToolbarAccess::KeyDuringMenu(int code, WPARAM wp, LPARAM lp) {
  // Bit 31 of the key's flags is set when it is released.
  const bool pressed = (static_cast<DWORD>(lp) & 0x80000000u) == 0;
  if (code == HC_ACTION && watching && wp == VK_TAB) {
    if (pressed) {
      watching->toToolbar_ = true;
      EndMenu();
    }
    return 1;  // the menu loop never sees it
  }
  return CallNextHookEx(nullptr, code, wp, lp);
}

void ToolbarAccess::StopWatchingKeys() {
  if (keys_) UnhookWindowsHookEx(keys_);
  keys_ = nullptr;
  if (watching == this) watching = nullptr;
}

}  // namespace gd
