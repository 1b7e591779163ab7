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

struct FontDialogArgs {
  HWND owner = nullptr;
  LOGFONTW initial{};  // lfHeight is set from `pointSize`
  int pointSize = 10;
  bool trueTypeOnly = false;
  // The effects choices (underline, strike-out) with the colour list.
  bool effects = false;
  COLORREF colour = 0;
  // The dialog is shown (its handle): for a test to act as the user.
  std::function<void(HWND dialog)> onShown;
};
struct ChosenFont {
  LOGFONTW font;
  int pointSize;  // whole points, as the dialog's size box showed them
  COLORREF colour;
};
// The font dialog; nothing when cancelled.
std::optional<ChosenFont> PickFont(const FontDialogArgs& args);

}  // namespace gd::win
