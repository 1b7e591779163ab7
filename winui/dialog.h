// A dialog from a resource-script template with message dispatch to a virtual
// DlgProc, and small helpers for its controls. Modal dialogs run their own
// message loop; modeless ones need RouteDialogMessage in the program's loop.
#pragma once

#include <windows.h>

#include <string>

namespace gd::win {

class Dialog {
 public:
  Dialog() = default;
  virtual ~Dialog();
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  HWND Handle() const { return hwnd_; }
  HWND Item(int id) const { return GetDlgItem(hwnd_, id); }

  // Shows the template modally; returns the EndDialog result, -1 on failure.
  INT_PTR RunModal(HWND owner, int templateId);
  // Creates the template as a modeless dialog (a child when its style says so).
  bool CreateModeless(HWND parent, int templateId);

 protected:
  // Return TRUE for handled messages (with SetWindowLongPtr DWLP_MSGRESULT where
  // a result is needed), FALSE for the default dialog handling.
  virtual INT_PTR DlgProc(UINT msg, WPARAM wp, LPARAM lp);
  // WM_INITDIALOG; the handle is valid. Returns whether the system sets the focus.
  virtual bool OnInitDialog() { return true; }
  virtual void OnCommand(int /*id*/, int /*code*/) {}

  void SetText(int id, const std::wstring& text) { SetDlgItemTextW(hwnd_, id, text.c_str()); }
  bool Checked(int id) const { return IsDlgButtonChecked(hwnd_, id) == BST_CHECKED; }
  void SetChecked(int id, bool on) { CheckDlgButton(hwnd_, id, on ? BST_CHECKED : BST_UNCHECKED); }
  void Enable(int id, bool on) { EnableWindow(Item(id), on); }
  void Show(int id, bool on) { ShowWindow(Item(id), on ? SW_SHOW : SW_HIDE); }
  // A control's rectangle in the dialog's client coordinates.
  RECT ItemRect(int id) const;
  void MoveItem(int id, int x, int y);

 private:
  static INT_PTR CALLBACK StaticDlgProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  HWND hwnd_ = nullptr;
  bool modeless_ = false;
};

// Lets the program's modeless dialogs handle Tab, Enter, Escape and accelerator
// keys. Returns true when the message was consumed.
bool RouteDialogMessage(MSG& msg);

// A static control drawn as a link: blue text underlined exactly as far as the
// text goes, and a hand cursor. Attach it once the control's text is set (it
// fits the control to the text); the dialog offers its messages to OnMessage
// first. It stands for one control, so it is neither copied nor moved.
class LinkStyle {
 public:
  LinkStyle() = default;
  LinkStyle(const LinkStyle&) = delete;
  LinkStyle& operator=(const LinkStyle&) = delete;

  void Attach(HWND control);
  // Handles WM_DRAWITEM and WM_SETCURSOR when they concern the link: returns
  // true and puts the dialog procedure's result in `result`.
  bool OnMessage(HWND dialog, UINT msg, WPARAM wp, LPARAM lp, INT_PTR& result) const;

 private:
  void Draw(const DRAWITEMSTRUCT& item) const;

  HWND control_ = nullptr;
};

}  // namespace gd::win
