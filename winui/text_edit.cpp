#include "winui/text_edit.h"

#include <commctrl.h>
#include <richedit.h>

#include "package/utf8_text.h"

namespace gd::win {

namespace {

// Loaded once and kept: its window class must outlive every control made from it.
bool RichEditAvailable() {
  static const bool loaded = LoadLibraryW(L"Msftedit.dll") != nullptr;
  return loaded;
}

}  // namespace

bool TextEdit::Create(HWND parent, const CreateArgs& args) {
  rich_ = args.rich && RichEditAvailable();
  DWORD style = WS_TABSTOP;
  if (args.multiLine) {
    style |= ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL | ES_AUTOVSCROLL;
    if (!args.wordWrap) style |= WS_HSCROLL | ES_AUTOHSCROLL;
  } else {
    style |= ES_AUTOHSCROLL;
  }
  if (args.readOnly) style |= ES_READONLY;
  if (!CreateControl(parent, args, rich_ ? MSFTEDIT_CLASS : WC_EDITW, style, WS_EX_CLIENTEDGE)) return false;
  if (rich_) {
    // A rich edit reports changes only when asked to, and stops at 32K characters unless told otherwise.
    SendMessageW(Handle(), EM_SETEVENTMASK, 0, ENM_CHANGE);
    SendMessageW(Handle(), EM_EXLIMITTEXT, 0, 0x7FFFFFFE);
  } else {
    SendMessageW(Handle(), EM_SETLIMITTEXT, 0, 0);
  }
  return true;
}

void TextEdit::SetText(std::string_view utf8) {
  settingText_ = true;
  Control::SetText(utf8);
  settingText_ = false;
}

void TextEdit::Append(std::string_view utf8) {
  const std::wstring wide = WideFromUtf8(utf8);
  settingText_ = true;
  // Selecting everything and then nothing leaves the caret at the end, counted
  // as the control counts (a rich edit's line ends are one character).
  SendMessageW(Handle(), EM_SETSEL, 0, -1);
  SendMessageW(Handle(), EM_SETSEL, static_cast<WPARAM>(-1), -1);
  SendMessageW(Handle(), EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(wide.c_str()));
  SendMessageW(Handle(), EM_SCROLLCARET, 0, 0);
  settingText_ = false;
}

bool TextEdit::OnCommand(int /*id*/, int code, LRESULT& result) {
  result = 0;
  if (code != EN_CHANGE || !onChanged) return false;
  if (!settingText_) onChanged();
  return true;
}

}  // namespace gd::win
