// A number box: an edit control for digits with up-down arrows at its right
// edge (the arrows' buddy), kept within a range: the full-screen preview's
// duration, and the boxes of the Options page, the item properties window, the
// wizard and the screensaver's settings dialog.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <functional>

#include "winui/control.h"

namespace gd::win {

class SpinEdit : public Control {
 public:
  struct CreateArgs : ControlArgs {  // the bounds hold the edit and its arrows
    int minimum = 0;
    int maximum = 100;
    int value = 0;
  };

  SpinEdit() = default;
  ~SpinEdit() override { DestroyPart(arrows_); }

  bool Create(HWND parent, const CreateArgs& args);
  // Adopts the edit `editId` of a dialog and its arrows `arrowsId` (buddies by
  // the template's UDS_AUTOBUDDY), and gives them their range.
  bool AttachDlgItem(HWND dialog, int editId, int arrowsId, int minimum, int maximum);

  // The value shown; a typed number beyond the range counts as the nearest end.
  int Value() const;
  // Shows `value` (brought into the range) without calling onValueChanged.
  void SetValue(int value);
  HWND Arrows() const { return arrows_; }
  // The most characters the user can type.
  void SetLimit(int characters) { SendMessageW(Handle(), EM_LIMITTEXT, static_cast<WPARAM>(characters), 0); }

  // The value changed by typing or by the arrows.
  std::function<void(int value)> onValueChanged;

 protected:
  bool OnCommand(int id, int code, LRESULT& result) override;

 private:
  void SetRange(int minimum, int maximum);

  HWND arrows_ = nullptr;
  int minimum_ = 0;
  int maximum_ = 0;
  bool settingValue_ = false;
};

}  // namespace gd::win
