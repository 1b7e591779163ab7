#include "winui/window.h"

#include "winui/message_guard.h"

namespace gd::win {

Window::~Window() {
  if (hwnd_) {
    // Detach first so no message reaches a half-destroyed object.
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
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
  if (!created) hwnd_ = nullptr;
  return created != nullptr;
}

LRESULT Window::WndProc(UINT msg, WPARAM wp, LPARAM lp) { return DefWindowProcW(hwnd_, msg, wp, lp); }

LRESULT CALLBACK Window::StaticWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (msg == WM_NCCREATE) {
    self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  if (!self) return DefWindowProcW(hwnd, msg, wp, lp);
  // A failed creation fails the window's creation: the object is not set up.
  // Any other failed message goes to the default handling, as if the window had
  // not handled it (a paint is still validated and does not come back).
  const LRESULT result = CallGuarded(
      msg, [&] { return self->WndProc(msg, wp, lp); },
      [&]() -> LRESULT {
        if (msg == WM_NCCREATE) return FALSE;
        if (msg == WM_CREATE) return -1;
        return DefWindowProcW(hwnd, msg, wp, lp);
      });
  if (msg == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    self->hwnd_ = nullptr;
    CallGuarded(msg, [self] { self->OnDestroyed(); });
  }
  return result;
}

}  // namespace gd::win
