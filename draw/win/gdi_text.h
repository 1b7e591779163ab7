// Label text rendered with GDI (Windows only): glyphs are drawn white on black into
// a 32-bit DIB section, whose channels are then the text's coverage, and painted
// into the Bitmap32 with correct alpha by the portable label code.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>

#include "draw/label.h"

namespace gd {

class GdiTextRenderer final : public TextRenderer {
 public:
  GdiTextRenderer();
  ~GdiTextRenderer() override;
  GdiTextRenderer(const GdiTextRenderer&) = delete;
  GdiTextRenderer& operator=(const GdiTextRenderer&) = delete;

  // Antialiased fonts use ANTIALIASED_QUALITY (grey levels); the others the
  // system's default quality. The size is in points at the screen's resolution.
  void SetFont(const LabelFont& font) override;
  Size MeasureBlock(std::string_view text) override;
  int LineHeight() override;
  TextCoverage Render(std::string_view text, bool block) override;

 private:
  HDC dc_ = nullptr;
  HFONT font_ = nullptr;
  HGDIOBJ original_font_ = nullptr;
};

// A stored colour with the system colours (high byte 0x80 or 0xFF, as the settings may
// hold them) resolved to what they show now.
Color ResolveSystemColor(Color c);

// DrawLabel with GDI text and resolved colours: what the programs call.
Rect DrawLabel(Bitmap32& target, const LabelStyle& label, bool measure_only);

}  // namespace gd
