#include "winui/colour_font_dialogs.h"

#include <commdlg.h>

#include "winui/message_guard.h"

namespace gd::win {

namespace {

UINT_PTR CALLBACK ColourDialogHook(HWND dialog, UINT msg, WPARAM, LPARAM lp) {
  if (msg != WM_INITDIALOG) return 0;
  const auto* picker = reinterpret_cast<const ColourPicker*>(reinterpret_cast<const CHOOSECOLORW*>(lp)->lCustData);
  CallGuarded(msg, [&] { picker->onShown(dialog); });
  return 0;
}

UINT_PTR CALLBACK FontDialogHook(HWND dialog, UINT msg, WPARAM, LPARAM lp) {
  if (msg != WM_INITDIALOG) return 0;
  const auto* args = reinterpret_cast<const FontDialogArgs*>(reinterpret_cast<const CHOOSEFONTW*>(lp)->lCustData);
  CallGuarded(msg, [&] { args->onShown(dialog); });
  return 0;
}

}  // namespace

std::optional<COLORREF> ColourPicker::Pick(HWND owner, COLORREF initial) {
  CHOOSECOLORW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.rgbResult = initial;
  // The dialog reads and updates the array in place: that is what keeps the
  // custom colours for the next call.
  dialog.lpCustColors = custom_.data();
  dialog.Flags = CC_RGBINIT | CC_FULLOPEN | CC_ANYCOLOR;
  if (onShown) {
    dialog.Flags |= CC_ENABLEHOOK;
    dialog.lpfnHook = ColourDialogHook;
    dialog.lCustData = reinterpret_cast<LPARAM>(this);
  }
  if (!ChooseColorW(&dialog)) return std::nullopt;
  return dialog.rgbResult;
}

std::optional<ChosenFont> PickFont(const FontDialogArgs& args) {
  LOGFONTW font = args.initial;
  // The dialog reads the height in pixels of the screen, whose DPI this program sees.
  const HDC screen = GetDC(nullptr);
  font.lfHeight = -MulDiv(args.pointSize, GetDeviceCaps(screen, LOGPIXELSY), 72);
  ReleaseDC(nullptr, screen);
  CHOOSEFONTW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = args.owner;
  dialog.lpLogFont = &font;
  dialog.Flags = CF_INITTOLOGFONTSTRUCT | CF_SCREENFONTS | CF_NOVERTFONTS | (args.effects ? CF_EFFECTS : 0) |
                 (args.trueTypeOnly ? CF_TTONLY : 0);
  dialog.rgbColors = args.colour;
  if (args.onShown) {
    dialog.Flags |= CF_ENABLEHOOK;
    dialog.lpfnHook = FontDialogHook;
    dialog.lCustData = reinterpret_cast<LPARAM>(&args);
  }
  if (!ChooseFontW(&dialog)) return std::nullopt;
  // iPointSize is in tenths of a point.
  return ChosenFont{font, (dialog.iPointSize + 5) / 10, dialog.rgbColors};
}

}  // namespace gd::win
