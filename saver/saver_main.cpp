// Runtime entry: finds the package appended to its own program file and shows
// the screensaver's title full screen. The slideshow proper builds on this.
#include <windows.h>

#include <optional>
#include <string>

#include "package/package_reader.h"
#include "package/title_patch.h"

namespace {

// Shared by RegisterClassW and CreateWindowExW: the window can be created only under the exact
// name that was registered.
constexpr wchar_t kWindowClass[] = L"GlimmerdeckSaver";

const wchar_t kDamagedPackageMessage[] =
    L"The screen saver can not run because of one of the following reasons:\r\n\r\n"
    L"* The file is corrupted\r\n"
    L"* Your computer is out of resources\r\n"
    L"* Windows error";

// CodePageToUtf16 does the conversion; the second step only copies code units. wchar_t is 16 bits
// wide on Windows, so surrogate pairs pass through unchanged.
std::wstring Widen(const std::string& text) {
  const std::u16string w = gd::CodePageToUtf16(text);
  return std::wstring(w.begin(), w.end());
}

// GetModuleFileNameW cuts a path that does not fit and then returns the full buffer size. A result
// equal to the size therefore means "try again", with 260, 520, 1040 characters and so on. A
// smaller result excludes the terminator, so resizing to it leaves just the path.
std::wstring OwnProgramPath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n < path.size()) {
      path.resize(n);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

// Lives on the stack of wWinMain. The window keeps only a pointer to it, so it must outlast the
// message loop.
struct TitleWindow {
  std::wstring title;
};

// Some messages arrive before WM_CREATE has stored the pointer, so `state` can be null here and
// must be tested before use.
LRESULT CALLBACK TitleWindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  auto* state = reinterpret_cast<TitleWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  switch (msg) {
    case WM_CREATE: {
      auto* cs = reinterpret_cast<CREATESTRUCTW*>(lp);
      // lpCreateParams is the last argument of CreateWindowExW, the address of the TitleWindow in
      // wWinMain.
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
      return 0;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      RECT r;
      GetClientRect(hwnd, &r);
      FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
      HFONT font = CreateFontW(48, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                               DEFAULT_PITCH, L"Verdana");
      HGDIOBJ old = SelectObject(dc, font);
      SetBkMode(dc, TRANSPARENT);
      SetTextColor(dc, RGB(255, 255, 255));
      // DT_VCENTER works only together with DT_SINGLELINE, so a long title is not wrapped. The
      // length -1 means that the text ends at its terminator.
      if (state) DrawTextW(dc, state->title.c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
      // The font must be out of the device context before it is deleted, so the old one goes back
      // first.
      SelectObject(dc, old);
      DeleteObject(font);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_KEYDOWN:
    case WM_LBUTTONDOWN:
      // DestroyWindow sends WM_DESTROY, which posts the quit message that ends the loop in
      // wWinMain.
      DestroyWindow(hwnd);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  const auto package = gd::PackageReader::Open(OwnProgramPath());
  if (!package) {
    MessageBoxW(nullptr, kDamagedPackageMessage, L"Screen Saver", MB_OK | MB_ICONERROR);
    return 1;
  }

  TitleWindow state{Widen(package->Texts().texts[gd::TSCVarSizeInfo::kTitle])};

  WNDCLASSW wc{};
  wc.lpfnWndProc = TitleWindowProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.lpszClassName = kWindowClass;
  RegisterClassW(&wc);

  HWND hwnd = CreateWindowExW(WS_EX_TOPMOST, kWindowClass, state.title.c_str(), WS_POPUP | WS_VISIBLE,
                              0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                              nullptr, nullptr, instance, &state);
  if (!hwnd) return 1;

  MSG msg;
  // GetMessageW returns 0 for WM_QUIT and -1 for an error; comparing with > 0 ends the loop on
  // both.
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}
