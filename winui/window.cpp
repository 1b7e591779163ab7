#include "winui/window.h"

#include <windowsx.h>

#include "winui/control.h"
#include "winui/dc.h"
#include "winui/message_guard.h"

namespace gd::win {

namespace {

// The point a mouse message carries, signed (left of or above the origin is negative).
POINT PointFrom(LPARAM lp) { return POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}; }

}  // namespace

Window::~Window() {
  if (const HWND hwnd = Handle()) {
    // Detach first so no message reaches a half-destroyed object.
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    DestroyWindow(hwnd);
  }
}

bool Window::Create(const wchar_t* className, DWORD exStyle, DWORD style, const wchar_t* caption, int x,
                    int y, int width, int height, HWND parent, UINT classStyle) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof existing;
  if (!GetClassInfoExW(instance, className, &existing)) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = classStyle;
    wc.lpfnWndProc = StaticWndProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hIcon = LoadIcon(instance, MAKEINTRESOURCE(1));
    wc.lpszClassName = className;
    if (!RegisterClassExW(&wc)) return false;
  }
  const HWND created = CreateWindowExW(exStyle, className, caption, style, x, y, width, height, parent, nullptr,
                                      instance, this);
  // A creation refused by the handler leaves no handle behind.
  if (!created) SetHandle(nullptr);
  return created != nullptr;
}

LRESULT Window::DefaultHandling() {
  const Message& current = Current();
  return DefWindowProcW(Handle(), current.msg, current.wp, current.lp);
}

LRESULT Window::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  const HWND hwnd = Handle();
  LRESULT routed = 0;
  switch (msg) {
    case WM_CREATE:
      return OnCreate(*reinterpret_cast<const CREATESTRUCTW*>(lp)) ? 0 : -1;
    case WM_PAINT: {
      // EndPaint follows even when the handler throws, or the paint would come back for ever.
      const PaintDc paint(hwnd);
      OnPaint(paint.Get(), paint.Paint());
      return 0;
    }
    case WM_PRINTCLIENT: {
      PAINTSTRUCT paint{};
      paint.hdc = reinterpret_cast<HDC>(wp);
      GetClientRect(hwnd, &paint.rcPaint);
      OnPaint(paint.hdc, paint);
      return 0;
    }
    case WM_ERASEBKGND:
      return OnEraseBackground(reinterpret_cast<HDC>(wp)) ? 1 : 0;
    case WM_SETCURSOR:
      return OnSetCursor(reinterpret_cast<HWND>(wp), static_cast<short>(LOWORD(lp)), HIWORD(lp)) ? TRUE : FALSE;
    case WM_SIZE:
      OnSize(static_cast<UINT>(wp), LOWORD(lp), HIWORD(lp));
      return 0;
    case WM_COMMAND:
      if (RouteToControl(msg, wp, lp, routed)) return routed;
      OnCommand(LOWORD(wp), HIWORD(wp), reinterpret_cast<HWND>(lp));
      return 0;
    case WM_NOTIFY: {
      if (RouteToControl(msg, wp, lp, routed)) return routed;
      auto& header = *reinterpret_cast<NMHDR*>(lp);
      return OnNotify(static_cast<int>(header.idFrom), header);
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
      if (RouteToControl(msg, wp, lp, routed)) return routed;
      break;
    case WM_TIMER:
      OnTimer(static_cast<UINT_PTR>(wp));
      return 0;
    case WM_CLOSE:
      OnClose();
      return 0;
    case WM_DESTROY:
      OnDestroy();
      return 0;
    case WM_SYSCOMMAND:
      OnSysCommand(static_cast<UINT>(wp & 0xFFF0));
      return 0;
    case WM_SETFOCUS:
      OnSetFocus(reinterpret_cast<HWND>(wp));
      return 0;
    case WM_KEYDOWN:
      OnKeyDown(static_cast<UINT>(wp));
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove(PointFrom(lp), static_cast<UINT>(wp));
      return 0;
    case WM_LBUTTONDOWN:
      OnLButtonDown(PointFrom(lp), static_cast<UINT>(wp));
      return 0;
    case WM_LBUTTONUP:
      OnLButtonUp(PointFrom(lp), static_cast<UINT>(wp));
      return 0;
    case WM_LBUTTONDBLCLK:
      OnLButtonDoubleClick(PointFrom(lp), static_cast<UINT>(wp));
      return 0;
    case WM_CONTEXTMENU:
      OnContextMenu(reinterpret_cast<HWND>(wp), PointFrom(lp));
      return 0;
    case WM_DROPFILES:
      OnDropFiles(reinterpret_cast<HDROP>(wp));
      return 0;
    case WM_DPICHANGED:
      OnDpiChanged(HIWORD(wp), *reinterpret_cast<const RECT*>(lp));
      return 0;
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

LRESULT CALLBACK Window::StaticWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (msg == WM_NCCREATE) {
    self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
    self->SetHandle(hwnd);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  if (!self) return DefWindowProcW(hwnd, msg, wp, lp);
  // A failed creation fails the window's creation: the object is not set up.
  // Any other failed message goes to the default handling, as if the window had
  // not handled it (a paint is still validated and does not come back).
  const LRESULT result = self->Guarded(
      msg, wp, lp, [&] { return self->WndProc(msg, wp, lp); },
      [&]() -> LRESULT {
        if (msg == WM_NCCREATE) return FALSE;
        if (msg == WM_CREATE) return -1;
        return DefWindowProcW(hwnd, msg, wp, lp);
      });
  if (msg == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    self->SetHandle(nullptr);
    CallGuarded(msg, [self] { self->OnDestroyed(); });
  }
  return result;
}

}  // namespace gd::win
