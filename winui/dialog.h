// A dialog from a resource-script template (winui/hwnd_base.h), and small
// helpers for its controls. The base DlgProc turns the messages our dialogs
// handle into virtual handlers; one that is not overridden leaves its message
// to the dialog manager; a control wrapper can adopt a template's control
// (Control::AttachDlgItem). DlgProc
// stays overridable for messages without a handler. Modal dialogs run their own
// message loop; modeless ones need RouteDialogMessage in the program's loop.
#pragma once

#include <windows.h>

#include <string>

#include "winui/hwnd_base.h"

namespace gd::win {

class Dialog : public HwndBase {
 public:
  Dialog() = default;
  ~Dialog() override;

  HWND Item(int id) const { return GetDlgItem(Handle(), id); }
  // A control's text, UTF-8.
  std::string ItemText(int id) const;

  // Shows the template modally; returns the EndDialog result, -1 on failure.
  INT_PTR RunModal(HWND owner, int templateId);
  // Creates the template as a modeless dialog (a child when its style says so).
  bool CreateModeless(HWND parent, int templateId);

 protected:
  // Return TRUE for handled messages (with SetWindowLongPtr DWLP_MSGRESULT where
  // a result is needed), FALSE for the default dialog handling.
  virtual INT_PTR DlgProc(UINT msg, WPARAM wp, LPARAM lp);

  // Leaves the message being handled to the dialog manager; the handlers below
  // call it when not overridden.
  LRESULT DefaultHandling() override {
    Current().defaulted = true;
    return 0;
  }

  // WM_INITDIALOG; the handle is valid. Returns whether the system sets the focus.
  virtual bool OnInitDialog() { return true; }
  // WM_COMMAND that no control wrapper (winui/control.h) took.
  virtual void OnCommand(int /*id*/, int /*code*/) { DefaultHandling(); }
  // WM_NOTIFY that no control wrapper took; returns the notification's answer.
  virtual LRESULT OnNotify(int /*id*/, NMHDR& /*header*/) {
    DefaultHandling();
    return 0;
  }
  virtual void OnTimer(UINT_PTR /*id*/) { DefaultHandling(); }
  // WM_DRAWITEM of an owner-drawn control; true when it was drawn.
  virtual bool OnDrawItem(int /*id*/, const DRAWITEMSTRUCT& /*item*/) {
    DefaultHandling();
    return false;
  }
  // WM_CTLCOLORSTATIC: the brush a static control's background is painted with
  // (the DC's colours set for its text); null for the system's.
  virtual HBRUSH OnCtlColorStatic(HDC /*dc*/, HWND /*control*/) {
    DefaultHandling();
    return nullptr;
  }
  // WM_CLOSE; the default lets the dialog manager turn it into IDCANCEL.
  virtual void OnClose() { DefaultHandling(); }
  // WM_DPICHANGED: the new DPI and the size the system suggests at it.
  virtual void OnDpiChanged(UINT /*dpi*/, const RECT& /*suggested*/) { DefaultHandling(); }

  void SetText(int id, const std::wstring& text) { SetDlgItemTextW(Handle(), id, text.c_str()); }
  bool Checked(int id) const { return IsDlgButtonChecked(Handle(), id) == BST_CHECKED; }
  void SetChecked(int id, bool on) { CheckDlgButton(Handle(), id, on ? BST_CHECKED : BST_UNCHECKED); }
  void Enable(int id, bool on) { EnableWindow(Item(id), on); }
  void Show(int id, bool on) { ShowWindow(Item(id), on ? SW_SHOW : SW_HIDE); }
  // A control's rectangle in the dialog's client coordinates.
  RECT ItemRect(int id) const;
  void MoveItem(int id, int x, int y);

 private:
  // Whether the message being handled was answered (not left to the manager).
  bool Handled() const { return !Current().defaulted; }
  // Answers a handled message with `result` through DWLP_MSGRESULT.
  INT_PTR Answer(LRESULT result);
  static INT_PTR CALLBACK StaticDlgProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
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

// A window's or control's whole text.
std::wstring WindowText(HWND hwnd);

}  // namespace gd::win
