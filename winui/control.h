// The base of the control wrappers (list view, toolbar, ...). A wrapper owns
// one child control: the control is destroyed with the wrapper, unless its
// parent went first and took it along. The parent's dispatch (Window and
// Dialog) hands the control's WM_COMMAND, WM_NOTIFY and WM_HSCROLL/WM_VSCROLL
// to the wrapper, which turns them into its callbacks (onClick, ...); what the
// wrapper does not take reaches the parent's own OnCommand/OnNotify.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace gd::win {

// Where a control goes; every wrapper's CreateArgs starts with these.
struct ControlArgs {
  int id = 0;
  RECT bounds{};  // in the parent's client coordinates
  bool visible = true;
};

class Control {
 public:
  Control() = default;
  virtual ~Control();
  // The parent's dispatch finds the wrapper by the control's handle, so the
  // wrapper stays where it was created.
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  HWND Handle() const { return hwnd_; }
  int Id() const { return GetDlgCtrlID(hwnd_); }
  void SetBounds(const RECT& bounds);
  void Show(bool on) { ShowWindow(hwnd_, on ? SW_SHOW : SW_HIDE); }
  void Enable(bool on) { EnableWindow(hwnd_, on); }
  void SetFont(HFONT font) { SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE); }
  // The control's window text, UTF-8.
  std::string Text() const;
  void SetText(std::string_view utf8);

 protected:
  // Creates the control and attaches this wrapper to it; the control takes its
  // parent's font. Returns false when creation failed.
  bool CreateControl(HWND parent, const ControlArgs& args, const wchar_t* className, DWORD style,
                     DWORD exStyle = 0, const wchar_t* text = L"");
  // Routes another window's notifications here too (a buddy edit, a tooltip).
  void AttachPart(HWND part);
  // Destroys a part this wrapper created beside its control (a buddy's arrows).
  void DestroyPart(HWND part);

  // Return true when the notification was taken, with the parent's answer in `result`.
  virtual bool OnCommand(int /*id*/, int /*code*/, LRESULT& /*result*/) { return false; }
  virtual bool OnNotify(NMHDR& /*header*/, LRESULT& /*result*/) { return false; }
  virtual bool OnScroll(int /*code*/, LRESULT& /*result*/) { return false; }

 private:
  friend bool RouteToControl(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
  HWND hwnd_ = nullptr;
};

// Offers a parent's WM_COMMAND, WM_NOTIFY, WM_HSCROLL or WM_VSCROLL to the
// wrapper of the control that sent it. Returns true when the wrapper took it.
bool RouteToControl(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);

// Makes the common controls' window classes available to the process (once).
void InitCommonControlClasses();

}  // namespace gd::win
