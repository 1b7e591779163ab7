// A single-selection list box of texts, each with a number of the caller's:
// the builder's music list and the wizard's pictures, the screensaver's own playlist.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

#include "winui/control.h"

namespace gd::win {

class ListBox : public Control {
 public:
  struct CreateArgs : ControlArgs {
    bool sorted = false;
  };

  bool Create(HWND parent, const CreateArgs& args);

  // Appends (or, sorted, inserts in order); returns the item's index.
  int AddItem(std::string_view text, LPARAM param = 0);
  void DeleteItem(int index) { SendMessageW(Handle(), LB_DELETESTRING, static_cast<WPARAM>(index), 0); }
  void Clear() { SendMessageW(Handle(), LB_RESETCONTENT, 0, 0); }
  int Count() const { return static_cast<int>(SendMessageW(Handle(), LB_GETCOUNT, 0, 0)); }
  std::string ItemText(int index) const;
  LPARAM ItemParam(int index) const { return SendMessageW(Handle(), LB_GETITEMDATA, static_cast<WPARAM>(index), 0); }
  // -1 when none.
  int Selected() const { return static_cast<int>(SendMessageW(Handle(), LB_GETCURSEL, 0, 0)); }
  // Selects without calling onSelectionChanged.
  void Select(int index) { SendMessageW(Handle(), LB_SETCURSEL, static_cast<WPARAM>(index), 0); }
  // The list scrolls sideways as far as its widest text and `margin` pixels more.
  void FitScrollWidth(int margin);

  // The user selected another item.
  std::function<void(int index)> onSelectionChanged;
  std::function<void(int index)> onDoubleClick;

 protected:
  bool OnCommand(int id, int code, LRESULT& result) override;
};

}  // namespace gd::win
