/*
 * Ties a wrapper object to its window through a window property holding the object's address, so a
 * parent can find the wrapper from nothing but the sender's handle. Creating and adopting a
 * control both go through AttachPart, which sets the property; RouteToControl reads it back and
 * calls the wrapper's virtual handlers. Separately, a window subclass lets the wrapper see a
 * window's own messages. Both links hold a raw pointer to the wrapper, so the destructor cuts them
 * for its control.
 */
#include "winui/control.h"

#include <commctrl.h>

#include <mutex>

#include "package/utf8_text.h"

namespace gd::win {

namespace {

constexpr wchar_t kWrapperProperty[] = L"GlimmerdeckControl";

// Null for a null handle or a window without the property, which callers take as "no wrapper
// here".
Control* WrapperOf(HWND hwnd) {
  return hwnd ? static_cast<Control*>(GetPropW(hwnd, kWrapperProperty)) : nullptr;
}

}  // namespace

void InitCommonControlClasses() {
  static std::once_flag once;
  std::call_once(once, [] {
    INITCOMMONCONTROLSEX init{};
    init.dwSize = sizeof init;
    init.dwICC = ICC_LISTVIEW_CLASSES | ICC_TREEVIEW_CLASSES | ICC_TAB_CLASSES | ICC_BAR_CLASSES |
                 ICC_UPDOWN_CLASS | ICC_PROGRESS_CLASS | ICC_STANDARD_CLASSES;
    InitCommonControlsEx(&init);
  });
}

// The subclass goes first, while the window may still exist. An adopted window outlives the
// wrapper, so its property must go too, or the next notification would reach a dead object; it
// stays when another wrapper has attached itself since.
Control::~Control() {
  StopSeeingControlMessages();
  if (!adopted_) {
    DestroyPart(Handle());
  } else if (IsWindow(Handle()) && WrapperOf(Handle()) == this) {
    RemovePropW(Handle(), kWrapperProperty);
  }
}

bool Control::AttachDlgItem(HWND dialog, int id) {
  const HWND item = GetDlgItem(dialog, id);
  if (!item) return false;
  SetHandle(item);
  adopted_ = true;
  // OnAttached comes last, so an override can already use the handle and receive notifications.
  AttachPart(item);
  OnAttached();
  return true;
}

void Control::DestroyPart(HWND part) {
  // Our property on the window tells it apart from a window that reused a
  // handle freed when the parent destroyed the control before us.
  if (part && IsWindow(part) && WrapperOf(part) == this) {
    // Removed before the window is destroyed, so that notifications sent while it goes no longer
    // find this wrapper.
    RemovePropW(part, kWrapperProperty);
    DestroyWindow(part);
  }
}

std::string Control::Text() const {
  // The reported length leaves out the terminator and may be too large, so the text is cut to what
  // was really copied: a length of 5 gives 6 characters of room, then 5 are kept.
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(Handle())) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(Handle(), text.data(), static_cast<int>(text.size()))));
  return Utf8FromWide(text);
}

void Control::SetText(std::string_view utf8) { SetWindowTextW(Handle(), WideFromUtf8(utf8).c_str()); }

bool Control::CreateControl(HWND parent, const ControlArgs& args, const wchar_t* className, DWORD style,
                            DWORD exStyle, const wchar_t* text) {
  InitCommonControlClasses();
  const RECT& r = args.bounds;
  style |= WS_CHILD | (args.visible ? WS_VISIBLE : 0);
  SetHandle(CreateWindowExW(exStyle, className, text, style, r.left, r.top, r.right - r.left, r.bottom - r.top,
                            parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(args.id)),
                            GetModuleHandleW(nullptr), nullptr));
  if (!Handle()) return false;
  // The property is set only now, so notifications sent during creation go to the parent's own
  // handlers.
  AttachPart(Handle());
  // A parent that uses the system font answers null here.
  auto font = reinterpret_cast<HFONT>(SendMessageW(parent, WM_GETFONT, 0, 0));
  SetFont(font ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
  return true;
}

void Control::AttachPart(HWND part) {
  SetPropW(part, kWrapperProperty, this);
}

void Control::SetBounds(const RECT& r) {
  SetWindowPos(Handle(), nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

bool Control::SeeControlMessages(HWND window) {
  // A wrapper sees one window at a time: a second call moves it to the new one.
  StopSeeingControlMessages();
  if (!window) window = Handle();
  // The wrapper's address tells its subclass apart from another wrapper's on the same window.
  if (!window || !SetWindowSubclass(window, ControlProc, reinterpret_cast<UINT_PTR>(this),
                                    reinterpret_cast<DWORD_PTR>(this)))
    return false;
  seen_ = window;
  return true;
}

void Control::StopSeeingControlMessages() {
  if (seen_ && IsWindow(seen_)) RemoveWindowSubclass(seen_, ControlProc, reinterpret_cast<UINT_PTR>(this));
  seen_ = nullptr;
}

LRESULT Control::DefaultHandling() {
  const Message& current = Current();
  return seen_ ? DefSubclassProc(seen_, current.msg, current.wp, current.lp) : 0;
}

LRESULT CALLBACK Control::ControlProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR id, DWORD_PTR self) {
  auto* control = reinterpret_cast<Control*>(self);
  // The window's last message: the subclass and seen_ are cleared before passing it on, so
  // OnControlMessage does not get it and the destructor finds nothing left to remove.
  if (msg == WM_NCDESTROY) {
    RemoveWindowSubclass(hwnd, ControlProc, id);
    control->seen_ = nullptr;
    return DefSubclassProc(hwnd, msg, wp, lp);
  }
  // A failed handler leaves the message to the control.
  return control->Guarded(
      msg, wp, lp, [&] { return control->OnControlMessage(msg, wp, lp); },
      [&] { return DefSubclassProc(hwnd, msg, wp, lp); });
}

bool RouteToControl(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  result = 0;
  switch (msg) {
    case WM_COMMAND:
      // For a menu or accelerator command lp is 0, so no wrapper is found and the parent handles
      // it; the same goes for the parent's own scroll bars below.
      if (Control* control = WrapperOf(reinterpret_cast<HWND>(lp))) return control->OnCommand(LOWORD(wp), HIWORD(wp), result);
      return false;
    case WM_NOTIFY: {
      auto& header = *reinterpret_cast<NMHDR*>(lp);
      if (Control* control = WrapperOf(header.hwndFrom)) return control->OnNotify(header, result);
      return false;
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
      if (Control* control = WrapperOf(reinterpret_cast<HWND>(lp))) return control->OnScroll(LOWORD(wp), result);
      return false;
  }
  return false;
}

}  // namespace gd::win
