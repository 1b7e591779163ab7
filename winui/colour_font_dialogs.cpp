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

std::optional<LOGFONTW> PickFont(HWND owner, const LOGFONTW& initial, COLORREF* colour) {
  LOGFONTW font = initial;
  CHOOSEFONTW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpLogFont = &font;
  dialog.Flags = CF_INITTOLOGFONTSTRUCT | CF_SCREENFONTS | CF_NOVERTFONTS | (colour ? CF_EFFECTS : 0);
  if (colour) dialog.rgbColors = *colour;
  if (!ChooseFontW(&dialog)) return std::nullopt;
  if (colour) *colour = dialog.rgbColors;
  return font;
}

}  // namespace gd::win
