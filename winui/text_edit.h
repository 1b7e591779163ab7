// A text box: one line, several lines, or rich text (the system's RichEdit
// from Msftedit.dll, which also takes text beyond an edit control's 32K
// limit). The boxes of the Information page, the wizard and the item
// properties window are adopted from their templates.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

#include "winui/control.h"

namespace gd::win {

class TextEdit : public Control {
 public:
  struct CreateArgs : ControlArgs {
    bool multiLine = false;
    bool rich = false;  // a RichEdit control; a plain edit where Msftedit.dll is missing
    bool readOnly = false;
    bool wordWrap = true;  // multi-line only; otherwise lines scroll sideways
  };

  bool Create(HWND parent, const CreateArgs& args);

  // Replaces the text without calling onChanged.
  void SetText(std::string_view utf8);
  void SetReadOnly(bool on) { SendMessageW(Handle(), EM_SETREADONLY, on ? TRUE : FALSE, 0); }
  // The most characters a plain edit box takes from the user.
  void SetLimit(int characters) { SendMessageW(Handle(), EM_LIMITTEXT, static_cast<WPARAM>(characters), 0); }
  // Adds text at the end and scrolls to it, without calling onChanged.
  void Append(std::string_view utf8);
  bool IsRich() const { return rich_; }

  // The user changed the text (typing, pasting, deleting).
  std::function<void()> onChanged;

 protected:
  bool OnCommand(int id, int code, LRESULT& result) override;

 private:
  bool rich_ = false;
  bool settingText_ = false;
};

}  // namespace gd::win
