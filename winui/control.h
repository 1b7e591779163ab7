// The base of the control wrappers (list view, toolbar, ...), on the handle's
// base of winui/hwnd_base.h. A wrapper stands for one child control: one it
// created, destroyed with the wrapper unless its parent went first and took it
// along, or one of a dialog template that it adopted, which stays the dialog's.
// The parent's dispatch (Window and Dialog) hands the control's WM_COMMAND,
// WM_NOTIFY and WM_HSCROLL/WM_VSCROLL to the wrapper, which turns them into its
// callbacks (onClick, ...); what the wrapper does not take, a notification it
// has no callback for among them, reaches the parent's own OnCommand/OnNotify.
// A wrapper may also see the control's own messages before the control does
// (SeeControlMessages).
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "winui/hwnd_base.h"

namespace gd::win {

// Where a control goes; every wrapper's CreateArgs starts with these.
struct ControlArgs {
  int id = 0;
  RECT bounds{};  // in the parent's client coordinates
  bool visible = true;
};

class Control : public HwndBase {
 public:
  Control() = default;
  ~Control() override;

  int Id() const { return GetDlgCtrlID(Handle()); }
  void SetBounds(const RECT& bounds);
  void Show(bool on) { ShowWindow(Handle(), on ? SW_SHOW : SW_HIDE); }
  void Enable(bool on) { EnableWindow(Handle(), on); }
  void SetFont(HFONT font) { SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE); }
  // The control's window text, UTF-8.
  std::string Text() const;
  void SetText(std::string_view utf8);

  // Adopts the control `id` of a dialog made from a template: its
  // notifications come to this wrapper from now on, and it goes with the
  // dialog. False when the dialog has no such control.
  bool AttachDlgItem(HWND dialog, int id);

 protected:
  // Creates the control and attaches this wrapper to it; the control takes its
  // parent's font. Returns false when creation failed.
  bool CreateControl(HWND parent, const ControlArgs& args, const wchar_t* className, DWORD style,
                     DWORD exStyle = 0, const wchar_t* text = L"");
  // Routes another window's notifications here too (a buddy edit, a tooltip).
  void AttachPart(HWND part);
  // Destroys a part this wrapper created beside its control (a buddy's arrows).
  void DestroyPart(HWND part);

  // From now on the messages of `window` (the control, unless another is
  // named) reach OnControlMessage before it sees them, until the wrapper or
  // the window goes (the system's window subclassing).
  bool SeeControlMessages(HWND window = nullptr);
  void StopSeeingControlMessages();
  // One of the control's own messages; the default gives it to the control.
  virtual LRESULT OnControlMessage(UINT /*msg*/, WPARAM /*wp*/, LPARAM /*lp*/) { return DefaultHandling(); }
  // The control's own answer to the message OnControlMessage is handling.
  LRESULT DefaultHandling() override;

  // An adopted control (AttachDlgItem): the wrapper takes up what it keeps of
  // the control's state.
  virtual void OnAttached() {}

  // Return true when the notification was taken, with the parent's answer in `result`.
  virtual bool OnCommand(int /*id*/, int /*code*/, LRESULT& /*result*/) { return false; }
  virtual bool OnNotify(NMHDR& /*header*/, LRESULT& /*result*/) { return false; }
  virtual bool OnScroll(int /*code*/, LRESULT& /*result*/) { return false; }

 private:
  friend bool RouteToControl(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
  static LRESULT CALLBACK ControlProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR id, DWORD_PTR self);

  HWND seen_ = nullptr;  // the window whose messages OnControlMessage sees
  bool adopted_ = false;  // the control is a dialog template's
};

// Offers a parent's WM_COMMAND, WM_NOTIFY, WM_HSCROLL or WM_VSCROLL to the
// wrapper of the control that sent it. Returns true when the wrapper took it.
bool RouteToControl(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);

// Makes the common controls' window classes available to the process (once).
void InitCommonControlClasses();

}  // namespace gd::win
