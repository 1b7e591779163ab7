// The band above the page: the step's icon, its caption in large bold letters
// and its one-line description, on the window colour.
#pragma once

#include <windows.h>

#include <string_view>

#include "builder/ui/frame_art.h"
#include "builder/ui/steps.h"
#include "winui/window.h"

namespace gd {

class TitleBand : public win::Window {
 public:
  bool Create(HWND parent, int id);
  // Fonts and icon size for the window's DPI.
  void SetDpi(UINT dpi);
  void ShowStep(Step step);
  // The band's height at the current DPI and fonts.
  int PreferredHeight() const;
  void SetBounds(const RECT& bounds);

 protected:
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
  void OnPaint(HDC dc, const PAINTSTRUCT& paint) override;
  bool OnEraseBackground(HDC dc) override;
  void OnSize(UINT type, int width, int height) override;

 private:
  int TextHeight(HFONT font) const;
  void LayoutTexts();

  HWND caption_ = nullptr;
  HWND description_ = nullptr;
  UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
  Step step_ = Step::kMedia;
  OwnedIcon icon_;
  win::GdiObject<HFONT> captionFont_;
  win::GdiObject<HFONT> descriptionFont_;
};

}  // namespace gd
