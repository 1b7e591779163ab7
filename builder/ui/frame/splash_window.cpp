#include "builder/ui/frame/splash_window.h"

#include "builder/compile/build_messages.h"
#include "builder/ui/frame_fonts.h"
#include "package/utf8_text.h"
#include "winui/dpi.h"

namespace gd {
namespace {

constexpr int kWidth = 360;  // at 96 DPI
constexpr int kHeight = 140;
constexpr COLORREF kPanel = RGB(32, 48, 96);
constexpr COLORREF kLetters = RGB(250, 240, 200);

}  // namespace

bool SplashWindow::CreateAndPaint() {
  dpi_ = win::WindowDpi(nullptr);
  const int width = win::ScaleForDpi(kWidth, dpi_);
  const int height = win::ScaleForDpi(kHeight, dpi_);
  const int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  if (!Create(L"GlimmerdeckSplash", WS_EX_TOOLWINDOW | WS_EX_TOPMOST, WS_POPUP | WS_BORDER,
              L"", x, y, width, height, nullptr)) {
    return false;
  }
  ShowWindow(Handle(), SW_SHOWNOACTIVATE);
  UpdateWindow(Handle());
  return true;
}

bool SplashWindow::OnEraseBackground(HDC dc) {
  RECT client{};
  GetClientRect(Handle(), &client);
  win::GdiObject<HBRUSH> panel(CreateSolidBrush(kPanel));
  FillRect(dc, &client, panel.Get());
  return true;
}

void SplashWindow::OnPaint(HDC dc, const PAINTSTRUCT&) {
  RECT client{};
  GetClientRect(Handle(), &client);
  const win::GdiObject<HFONT> font = MessageFont(dpi_, {.bold = true, .percent = 250});
  win::SelectObjectScope select(dc, font.Get());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kLetters);
  const std::wstring title = WideFromUtf8(kApplicationTitle);
  DrawTextW(dc, title.c_str(), static_cast<int>(title.size()), &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace gd
