// A thin owner of one HWND (winui/hwnd_base.h). The base dispatch turns the
// messages our windows handle into virtual handlers (OnPaint, OnCommand, ...);
// a handler that is not overridden gives the message to DefWindowProc, so a
// subclass overrides only what it answers. WndProc stays overridable for the
// rare message without a handler: an override answers what it wants and passes
// the rest to Window::WndProc. Shared by both programs' windows.
#pragma once

#include <windows.h>
#include <shellapi.h>

// Windows paint with GDI objects: their owners come along.
#include "winui/gdi_object.h"
#include "winui/hwnd_base.h"

namespace gd::win {

class Window : public HwndBase {
 public:
  Window() = default;
  ~Window() override;

 protected:
  // Registers `className` once per process and creates the window; the window's
  // messages then reach WndProc. Returns false when creation failed.
  bool Create(const wchar_t* className, DWORD exStyle, DWORD style, const wchar_t* caption, int x, int y,
              int width, int height, HWND parent, UINT classStyle = CS_DBLCLKS);

  // Dispatches to the handlers below; messages without one go to DefWindowProc.
  virtual LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp);
  // Called after WM_NCDESTROY; the handle is gone by then.
  virtual void OnDestroyed() {}

  // DefWindowProc's answer to the message being handled, as the handler
  // received it. The handlers below call it when not overridden.
  LRESULT DefaultHandling() override;

  // WM_CREATE; false refuses the creation (Create then returns false).
  virtual bool OnCreate(const CREATESTRUCTW& /*create*/) { return true; }
  // WM_PAINT between BeginPaint and EndPaint, and WM_PRINTCLIENT (with the whole
  // client area as the rectangle): a printed window shows what it paints.
  virtual void OnPaint(HDC /*dc*/, const PAINTSTRUCT& /*paint*/) {}
  // WM_ERASEBKGND; true when the background needs no more erasing.
  virtual bool OnEraseBackground(HDC /*dc*/) { return DefaultHandling() != 0; }
  // WM_SETCURSOR; true when the cursor was set.
  virtual bool OnSetCursor(HWND /*under*/, int /*hitTest*/, UINT /*mouseMsg*/) { return DefaultHandling() != 0; }
  virtual void OnSize(UINT /*type*/, int /*width*/, int /*height*/) { DefaultHandling(); }
  // WM_COMMAND that no control wrapper (winui/control.h) took; `control` is null
  // for menus and accelerators.
  virtual void OnCommand(int /*id*/, int /*code*/, HWND /*control*/) { DefaultHandling(); }
  // WM_NOTIFY that no control wrapper took; returns the notification's answer.
  virtual LRESULT OnNotify(int /*id*/, NMHDR& /*header*/) { return DefaultHandling(); }
  virtual void OnTimer(UINT_PTR /*id*/) { DefaultHandling(); }
  // WM_CLOSE; the default destroys the window.
  virtual void OnClose() { DefaultHandling(); }
  virtual void OnDestroy() { DefaultHandling(); }
  // WM_SYSCOMMAND; the command with its four low bits cleared.
  virtual void OnSysCommand(UINT /*command*/) { DefaultHandling(); }
  virtual void OnSetFocus(HWND /*previous*/) { DefaultHandling(); }
  virtual void OnKeyDown(UINT /*virtualKey*/) { DefaultHandling(); }
  // Client coordinates; `keys` holds the MK_ flags.
  virtual void OnMouseMove(POINT /*at*/, UINT /*keys*/) { DefaultHandling(); }
  virtual void OnLButtonDown(POINT /*at*/, UINT /*keys*/) { DefaultHandling(); }
  virtual void OnLButtonUp(POINT /*at*/, UINT /*keys*/) { DefaultHandling(); }
  virtual void OnLButtonDoubleClick(POINT /*at*/, UINT /*keys*/) { DefaultHandling(); }
  // Screen coordinates, (-1, -1) when the menu key asked; `where` is the window
  // under the click (a child's menu asks its parent when the child has none).
  virtual void OnContextMenu(HWND /*where*/, POINT /*at*/) { DefaultHandling(); }
  virtual void OnDropFiles(HDROP /*drop*/) { DefaultHandling(); }
  // WM_DPICHANGED: the new DPI and the size the system suggests at it.
  virtual void OnDpiChanged(UINT /*dpi*/, const RECT& /*suggested*/) { DefaultHandling(); }

 private:
  static LRESULT CALLBACK StaticWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
};

}  // namespace gd::win
