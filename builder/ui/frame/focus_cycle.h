// Tab and Shift+Tab in the main window, which is no dialog: the keyboard goes
// round the step tree, the tab stops of the page shown, Previous, Next and
// Help, and from Help back to the tree (Shift+Tab the other way). A control
// that wants the Tab key itself keeps it; the toolbar stands outside the round
// (F10 and Alt reach it, as they reach the menus).
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

namespace gd {

class FocusCycle {
 public:
  // The window's parts in their order, as they are at the moment of the key: a
  // part that holds controls of its own (a page: WS_EX_CONTROLPARENT) stands
  // for its tab stops; hidden or disabled parts are passed over.
  using Parts = std::function<std::vector<HWND>()>;

  void Attach(HWND window, Parts parts);

  // Moves the focus for a Tab key meant for the window; true when it did.
  bool OnKey(const MSG& msg);

 private:
  struct Stop {
    HWND control;
    HWND part;  // the page it lies on, or the control itself
  };
  std::vector<Stop> Stops() const;
  // Where the focus goes from `focus` (which may be a control outside the stops).
  HWND Next(const std::vector<Stop>& stops, HWND focus, bool backwards) const;

  HWND window_ = nullptr;
  Parts parts_;
};

}  // namespace gd
