/*
 * Paints an owner-drawn push button as a system button frame with a framed colour swatch inset in
 * it, following the state flags in the draw request. When disabled, the swatch is first mixed with
 * the button face.
 */
#include "winui/colour_button.h"

#include <cstdint>

#include "winui/dpi.h"

namespace gd::win {
namespace {

// Half of `colour` over the button face.
Color Faded(Color colour) {
  const auto face = static_cast<Color>(GetSysColor(COLOR_BTNFACE));
  // Adding 1 rounds halves up: 255 and 240 give 496 / 2 = 248. The sum is an int, so it cannot
  // overflow a byte.
  const auto mix = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>((a + b + 1) / 2); };
  return RgbColor(mix(ColorRed(colour), ColorRed(face)), mix(ColorGreen(colour), ColorGreen(face)),
                  mix(ColorBlue(colour), ColorBlue(face)));
}

}  // namespace

void DrawColourButton(const DRAWITEMSTRUCT& item, Color colour, UINT dpi) {
  RECT r = item.rcItem;
  const bool disabled = (item.itemState & ODS_DISABLED) != 0;
  DrawFrameControl(item.hDC, &r, DFC_BUTTON,
                   DFCS_BUTTONPUSH | ((item.itemState & ODS_SELECTED) ? DFCS_PUSHED : 0) |
                       (disabled ? DFCS_INACTIVE : 0));
  const int inset = win::ScaleForDpi(5, dpi);
  RECT swatch{r.left + inset, r.top + inset, r.right - inset, r.bottom - inset};
  const HBRUSH fill = CreateSolidBrush(static_cast<COLORREF>(disabled ? Faded(colour) : colour));
  FillRect(item.hDC, &swatch, fill);
  // Created here, so deleted here, unlike the system brush below, which is not ours to delete.
  DeleteObject(fill);
  FrameRect(item.hDC, &swatch, GetSysColorBrush(disabled ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
  if (item.itemState & ODS_FOCUS) {
    RECT focus{r.left + inset / 2, r.top + inset / 2, r.right - inset / 2, r.bottom - inset / 2};
    DrawFocusRect(item.hDC, &focus);
  }
}

}  // namespace gd::win
