#include "winui/dialog.h"

#include <algorithm>
#include <vector>

#include "winui/message_guard.h"

namespace gd::win {

namespace {

// The open modeless dialogs, main thread only.
std::vector<HWND>& ModelessDialogs() {
  static std::vector<HWND> dialogs;
  return dialogs;
}

}  // namespace

Dialog::~Dialog() {
  if (hwnd_ && modeless_) DestroyWindow(hwnd_);
}

INT_PTR Dialog::RunModal(HWND owner, int templateId) {
  return DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(templateId), owner, StaticDlgProc,
                         reinterpret_cast<LPARAM>(this));
}

bool Dialog::CreateModeless(HWND parent, int templateId) {
  modeless_ = true;
  CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(templateId), parent, StaticDlgProc,
                     reinterpret_cast<LPARAM>(this));
  if (hwnd_) ModelessDialogs().push_back(hwnd_);
  return hwnd_ != nullptr;
}

INT_PTR Dialog::DlgProc(UINT msg, WPARAM wp, LPARAM) {
  switch (msg) {
    case WM_INITDIALOG:
      return OnInitDialog() ? TRUE : FALSE;
    case WM_COMMAND:
      OnCommand(LOWORD(wp), HIWORD(wp));
      return TRUE;
  }
  return FALSE;
}

RECT Dialog::ItemRect(int id) const {
  RECT r{};
  GetWindowRect(Item(id), &r);
  MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

void Dialog::MoveItem(int id, int x, int y) {
  SetWindowPos(Item(id), nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CALLBACK Dialog::StaticDlgProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  Dialog* self = nullptr;
  if (msg == WM_INITDIALOG) {
    self = reinterpret_cast<Dialog*>(lp);
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, DWLP_USER, lp);
  } else {
    self = reinterpret_cast<Dialog*>(GetWindowLongPtrW(hwnd, DWLP_USER));
  }
  if (!self) return FALSE;
  // A failed handler leaves the message to the dialog manager's default handling.
  const INT_PTR result = CallGuarded(
      msg, [&] { return self->DlgProc(msg, wp, lp); }, [] { return INT_PTR{FALSE}; });
  if (msg == WM_NCDESTROY) {
    auto& dialogs = ModelessDialogs();
    dialogs.erase(std::remove(dialogs.begin(), dialogs.end(), hwnd), dialogs.end());
    self->hwnd_ = nullptr;
  }
  return result;
}

bool RouteDialogMessage(MSG& msg) {
  for (HWND dialog : ModelessDialogs()) {
    if ((msg.hwnd == dialog || IsChild(dialog, msg.hwnd)) && IsDialogMessageW(dialog, &msg)) return true;
  }
  return false;
}

void LinkStyle::Attach(HWND control) {
  control_ = control;
  LOGFONTW lf{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof lf, &lf);
  lf.lfUnderline = TRUE;
  font_.Reset(CreateFontIndirectW(&lf));
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), TRUE);
}

bool LinkStyle::OnMessage(HWND dialog, UINT msg, WPARAM wp, LPARAM lp, INT_PTR& result) const {
  if (!control_) return false;
  if (msg == WM_CTLCOLORSTATIC && reinterpret_cast<HWND>(lp) == control_) {
    const auto dc = reinterpret_cast<HDC>(wp);
    SetTextColor(dc, RGB(0, 0, 255));
    SetBkMode(dc, TRANSPARENT);
    result = reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
    return true;
  }
  if (msg == WM_SETCURSOR && reinterpret_cast<HWND>(wp) == control_) {
    SetCursor(LoadCursorW(nullptr, IDC_HAND));
    SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);
    result = TRUE;
    return true;
  }
  return false;
}

}  // namespace gd::win
