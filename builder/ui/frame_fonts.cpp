#include "builder/ui/frame_fonts.h"

#include "winui/dc.h"

namespace gd {
namespace {

using SystemParametersForDpiFunction = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT);

// Where the system keeps metrics per DPI (Windows 10 1607 and later) it gives
// them at the window's DPI; elsewhere the metrics are the screen's, scaled here.
NONCLIENTMETRICSW MetricsAt(UINT dpi) {
  static const auto forDpi = reinterpret_cast<SystemParametersForDpiFunction>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"user32.dll"), "SystemParametersInfoForDpi")));
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (forDpi && forDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi)) return metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  win::WindowDc screen(nullptr);
  const int screenDpi = GetDeviceCaps(screen.Get(), LOGPIXELSY);
  if (screenDpi > 0) metrics.lfMessageFont.lfHeight = MulDiv(metrics.lfMessageFont.lfHeight, static_cast<int>(dpi), screenDpi);
  return metrics;
}

}  // namespace

win::GdiObject<HFONT> MessageFont(UINT dpi, FontVariant variant) {
  LOGFONTW font = MetricsAt(dpi).lfMessageFont;
  font.lfHeight = MulDiv(font.lfHeight, variant.percent, 100);
  if (variant.bold) font.lfWeight = FW_BOLD;
  font.lfUnderline = variant.underline ? TRUE : FALSE;
  return win::GdiObject<HFONT>(CreateFontIndirectW(&font));
}

}  // namespace gd
