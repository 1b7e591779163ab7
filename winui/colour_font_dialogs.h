// The system's colour and font dialogs.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <optional>

namespace gd::win {

// The colour dialog with the user's custom colours kept from one use to the
// next (one picker per program, so every colour button shares them).
class ColourPicker {
 public:
  using CustomColours = std::array<COLORREF, 16>;

  // Opens the dialog on `initial`; nothing when cancelled. Custom colours the
  // user defined stay either way.
  std::optional<COLORREF> Pick(HWND owner, COLORREF initial);

  const CustomColours& Custom() const { return custom_; }
  void SetCustom(const CustomColours& colours) { custom_ = colours; }

  // The dialog is shown (its handle): for centring, or for a test to act as the user.
  std::function<void(HWND dialog)> onShown;

 private:
  CustomColours custom_ = MakeWhite();
  static CustomColours MakeWhite() {
    CustomColours white;
    white.fill(RGB(255, 255, 255));
    return white;
  }
};

// The font dialog on `initial` (and `colour`, when given, with the effects
// choices); nothing when cancelled.
std::optional<LOGFONTW> PickFont(HWND owner, const LOGFONTW& initial, COLORREF* colour = nullptr);

}  // namespace gd::win
