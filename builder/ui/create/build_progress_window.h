// "Creating Screensaver": the window a build shows while it writes, one bar
// step per written part, and its Cancel button. Builds run on the window's own
// thread, so the window answers its messages whenever the build asks whether
// to go on (every few milliseconds) and paints itself after each step, instead
// of waiting for the message loop.
#pragma once

#include <windows.h>

#include <chrono>

#include "winui/dialog.h"

namespace gd {

class BuildProgressWindow final : public win::Dialog {
 public:
  // Shows the window centred, its bar at 0, over `owner`.
  bool Open(HWND owner);
  void SetMaximum(int maximum);
  void Step();
  // A failed build leaves the bar full before the window goes.
  void Fill();
  // Whether the user asked the build to stop, with Cancel or Escape, which
  // also hide the window. Takes the window's waiting messages first, at most
  // every few milliseconds.
  bool CancelRequested();

 protected:
  void OnCommand(int id, int code) override;

 private:
  void Repaint();
  // Answers the messages of this window and its controls, nothing else: nothing
  // meant for the main window may run in the middle of a build.
  void AnswerMessages();

  int maximum_ = 0;
  int position_ = 0;
  bool cancelled_ = false;
  std::chrono::steady_clock::time_point lastAnswered_;
};

}  // namespace gd
