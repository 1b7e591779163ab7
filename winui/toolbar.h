// A toolbar of image buttons with tooltips; a button may be a toggle or open a
// drop-down menu (the builder's New/Open/Build bar and its recent projects). A
// button may carry a text beside its image, drawn bold where it stands out.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "winui/control.h"
#include "winui/gdi_object.h"

namespace gd::win {

class Toolbar : public Control {
 public:
  struct CreateArgs : ControlArgs {
    // Borrowed, not owned (winui/image_list.h); its image size sets the buttons' size.
    HIMAGELIST images = nullptr;
    // Buttons with a text show it right of the image and are as wide as it.
    bool textBesideImages = false;
  };
  struct Button {
    int id = 0;
    int image = 0;
    std::string tooltip;
    bool toggle = false;    // stays down until pressed again
    bool dropDown = false;  // the whole button opens a menu (onDropDown) instead of onClick
    // The button clicks as usual; an arrow beside it opens a menu (onDropDown).
    bool arrowDropDown = false;
    std::string text{};  // shown on the button; empty for an image alone
    bool bold = false;  // the text in the bold weight of the toolbar's font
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
  // The font of the buttons' texts; the bold buttons use its bold weight. Set
  // it before adding buttons with a text (their widths follow it).
  void SetTextFont(HFONT font);

  std::function<void(int id)> onClick;
  // A drop-down button was pressed; `button` is its rectangle on the screen,
  // where the menu goes.
  std::function<void(int id, const RECT& button)> onDropDown;

 protected:
  bool OnCommand(int id, int code, LRESULT& result) override;
  bool OnNotify(NMHDR& header, LRESULT& result) override;

 private:
  // Widens a bold button by what its text's bold weight needs beyond the
  // regular one, which the toolbar measured it with.
  void FitBoldText(int id, const std::wstring& text);
  LRESULT OnCustomDraw(const NMTBCUSTOMDRAW& draw) const;
  void DrawBoldButton(HDC dc, const RECT& button, int id, UINT state) const;

  // Tooltip texts by button id, kept where the tooltip can read them.
  std::map<int, std::wstring> tooltips_;
  std::map<int, std::wstring> texts_;
  std::map<int, int> buttonImages_;
  std::set<int> boldButtons_;
  GdiObject<HFONT> boldFont_;
};

}  // namespace gd::win
