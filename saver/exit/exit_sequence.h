// How a running show ends: the input that decides it (with the presentation
// panel's mouse handling), the password check, the close with its exit address
// and exit banner, and the F1 and F2 keys.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "saver/slideshow/slideshow.h"
#include "saver/window/screen_surface.h"
#include "saver/window/show_context.h"

namespace gd {

// What ending the show asks of the window that owns it.
struct ExitHooks {
  std::function<bool()> verifyPassword;  // the system's password check; true lets the show end
  std::function<void()> releaseSystem;   // system keys and cursor back to normal
  std::function<void()> stopAllMedia;
};

class ExitSequence {
 public:
  ExitSequence(HWND window, ShowContext& show, Screens& screens, Slideshow& slideshow, ExitHooks hooks);

  // From now on input may end the show.
  void WatchInput() { phase_ = Phase::kWatchingInput; }
  // Mouse movement is measured from the cursor's position now.
  void ResetMouseReference();
  // The application-wide input handler: true when `msg` ended the show and must
  // not be dispatched.
  bool HandleInput(const MSG& msg);
  // A finish asked for during a transition is due (the transition has ended or
  // the step timer came first).
  void RetryFinish();
  // Runs once, at the main window's close.
  void Close();
  void OnPanelHideTimer();
  bool CursorShown() const { return cursorShown_; }

 private:
  enum class Phase { kIgnoringInput, kWatchingInput, kAskingPassword, kClosed };

  bool InputEndsShow(const MSG& msg);
  void Finish();
  void DisplayExitBanner();
  void SetCurrentPictureAsWallpaper();
  void ShowCursorNow();

  HWND window_;
  ShowContext& show_;
  Screens& screens_;
  Slideshow& slideshow_;
  ExitHooks hooks_;
  Phase phase_ = Phase::kIgnoringInput;
  POINT mouseReference_{};
  bool cursorShown_ = false;  // shown on movement that does not end the show
  std::string exitAddress_;   // replaces the package's exit address (F1)
};

}  // namespace gd
