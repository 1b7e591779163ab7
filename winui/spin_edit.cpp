#include "winui/spin_edit.h"

#include <algorithm>
#include <cwchar>

namespace gd::win {

bool SpinEdit::Create(HWND parent, const CreateArgs& args) {
  if (!CreateControl(parent, args, WC_EDITW, WS_TABSTOP | ES_NUMBER | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE))
    return false;
  // The arrows shrink the edit by their width and take their place at its right.
  arrows_ = CreateWindowExW(0, UPDOWN_CLASSW, L"",
                            WS_CHILD | (args.visible ? WS_VISIBLE : 0) | UDS_ALIGNRIGHT | UDS_SETBUDDYINT |
                                UDS_ARROWKEYS | UDS_NOTHOUSANDS,
                            0, 0, 0, 0, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!arrows_) return false;
  AttachPart(arrows_);
  SendMessageW(arrows_, UDM_SETBUDDY, reinterpret_cast<WPARAM>(Handle()), 0);
  SetRange(args.minimum, args.maximum);
  SetValue(args.value);
  return true;
}

bool SpinEdit::AttachDlgItem(HWND dialog, int editId, int arrowsId, int minimum, int maximum) {
  // The arrows stay the dialog's, as the edit does.
  arrows_ = GetDlgItem(dialog, arrowsId);
  if (!arrows_ || !Control::AttachDlgItem(dialog, editId)) return false;
  SetRange(minimum, maximum);
  return true;
}

void SpinEdit::SetRange(int minimum, int maximum) {
  minimum_ = std::min(minimum, maximum);
  maximum_ = std::max(minimum, maximum);
  SendMessageW(arrows_, UDM_SETRANGE32, static_cast<WPARAM>(minimum_), maximum_);
}

int SpinEdit::Value() const {
  // Read the text rather than the arrows' position: a typed number reaches the
  // arrows only when they are next used.
  wchar_t text[32] = {};
  GetWindowTextW(Handle(), text, 32);
  wchar_t* end = nullptr;
  const long long typed = std::wcstoll(text, &end, 10);
  if (end == text) return minimum_;
  return static_cast<int>(std::clamp<long long>(typed, minimum_, maximum_));
}

void SpinEdit::SetValue(int value) {
  settingValue_ = true;
  SendMessageW(arrows_, UDM_SETPOS32, 0, std::clamp(value, minimum_, maximum_));
  settingValue_ = false;
}

bool SpinEdit::OnCommand(int /*id*/, int code, LRESULT& result) {
  result = 0;
  if (code != EN_CHANGE || !onValueChanged) return false;
  if (!settingValue_) onValueChanged(Value());
  return true;
}

}  // namespace gd::win
