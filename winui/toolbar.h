// A toolbar of image buttons with tooltips; a button may be a toggle or open a
// drop-down menu (the builder's New/Open/Build bar and its recent projects).
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <map>
#include <string>

#include "winui/control.h"

namespace gd::win {

class Toolbar : public Control {
 public:
  struct CreateArgs : ControlArgs {
    // Borrowed, not owned (winui/image_list.h); its image size sets the buttons' size.
    HIMAGELIST images = nullptr;
  };
  struct Button {
    int id = 0;
    int image = 0;
    std::string tooltip;
    bool toggle = false;    // stays down until pressed again
    bool dropDown = false;  // the whole button opens a menu (onDropDown) instead of onClick
  };

  bool Create(HWND parent, const CreateArgs& args);

  void AddButton(const Button& button);
  void AddSeparator();
  void SetEnabled(int id, bool on) { SendMessageW(Handle(), TB_ENABLEBUTTON, id, MAKELPARAM(on ? TRUE : FALSE, 0)); }
  bool IsEnabled(int id) const { return SendMessageW(Handle(), TB_ISBUTTONENABLED, id, 0) != 0; }
  void SetChecked(int id, bool on) { SendMessageW(Handle(), TB_CHECKBUTTON, id, MAKELPARAM(on ? TRUE : FALSE, 0)); }
  bool IsChecked(int id) const { return SendMessageW(Handle(), TB_ISBUTTONCHECKED, id, 0) != 0; }
  // The button's rectangle in the toolbar's client coordinates (empty when unknown).
  RECT ButtonRect(int id) const;
  // Fits the toolbar to its parent's width and its buttons' height.
  void AutoSize() { SendMessageW(Handle(), TB_AUTOSIZE, 0, 0); }

  std::function<void(int id)> onClick;
  // A drop-down button was pressed; `button` is its rectangle on the screen,
  // where the menu goes.
  std::function<void(int id, const RECT& button)> onDropDown;

 protected:
  bool OnCommand(int id, int code, LRESULT& result) override;
  bool OnNotify(NMHDR& header, LRESULT& result) override;

 private:
  // Tooltip texts by button id, kept where the tooltip can read them.
  std::map<int, std::wstring> tooltips_;
};

}  // namespace gd::win
