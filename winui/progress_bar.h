// A progress bar: the installer's progress.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "winui/control.h"

namespace gd::win {

// Range and position are kept by the control, so the window must exist before they are set; Create
// therefore sets the range last. The control brings a position beyond the range to its nearest
// end: with a maximum of 200, setting 250 reads back as 200.
class ProgressBar : public Control {
 public:
  struct CreateArgs : ControlArgs {
    int maximum = 100;  // the range starts at 0
  };

  bool Create(HWND parent, const CreateArgs& args) {
    if (!CreateControl(parent, args, PROGRESS_CLASSW, 0)) return false;
    SetMaximum(args.maximum);
    return true;
  }
  void SetMaximum(int maximum) { SendMessageW(Handle(), PBM_SETRANGE32, 0, maximum); }
  void SetPosition(int position) { SendMessageW(Handle(), PBM_SETPOS, static_cast<WPARAM>(position), 0); }
  int Position() const { return static_cast<int>(SendMessageW(Handle(), PBM_GETPOS, 0, 0)); }
};

}  // namespace gd::win
