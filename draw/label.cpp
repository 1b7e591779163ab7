/*
 * Draws a label in two stages: a renderer measures the text and supplies per-channel coverage,
 * then a colour is blended through that coverage into the target. The label's settings are first
 * resolved to a font, which must be set on the renderer before it measures or renders. The one
 * placed rectangle anchors box, shadow and text, so a measuring call returns the same rectangle as
 * a drawing call.
 */
#include "draw/label.h"

#include <algorithm>

#include "draw/internal/pixel_ops.h"
#include "draw/placement.h"

namespace gd {

void PaintCoverage(Bitmap32& target, int x, int y, const TextCoverage& coverage, Pixel32 colour) {
  const Rect area = Rect{x, y, x + coverage.width, y + coverage.height}.Intersect(target.Bounds());
  const uint32_t cr = PixelRed(colour);
  const uint32_t cg = PixelGreen(colour);
  const uint32_t cb = PixelBlue(colour);
  for (int py = area.top; py < area.bottom; ++py) {
    // Skips coverage clipped off at the top and left: with x = -2 and area.left = 0, each row
    // starts 2 pixels, or 6 bytes, in.
    const uint8_t* cov = coverage.rgb.data() + (static_cast<size_t>(py - y) * coverage.width + (area.left - x)) * 3;
    Pixel32* row = target.Row(py);
    for (int px = area.left; px < area.right; ++px, cov += 3) {
      const uint32_t kr = cov[0], kg = cov[1], kb = cov[2];
      if ((kr | kg | kb) == 0) continue;
      const Pixel32 d = row[px];
      auto mix = [](uint32_t to, uint32_t from, uint32_t k) { return Div255(to * k + from * (255 - k)); };
      // Alpha is one value for three coverages, so the largest drives it: coverage 10, 128, 40
      // takes alpha 0 to 128, while 255 stays 255.
      const uint32_t k = std::max({kr, kg, kb});
      const uint32_t a = PixelAlpha(d) + Div255((255 - PixelAlpha(d)) * k);
      row[px] = MakePixel(static_cast<uint8_t>(mix(cr, PixelRed(d), kr)), static_cast<uint8_t>(mix(cg, PixelGreen(d), kg)),
                          static_cast<uint8_t>(mix(cb, PixelBlue(d), kb)), static_cast<uint8_t>(a));
    }
  }
}

LabelFont LabelFontFor(const LabelStyle& label) {
  return {label.font_name.empty() ? std::string(kDefaultLabelFont) : label.font_name,
          label.font_size > 0 ? label.font_size : kDefaultLabelFontSize, label.font_style >= 0 ? label.font_style : 0,
          label.antialias, label.dpi};
}

Rect DrawLabel(Bitmap32& target, const LabelStyle& label, bool measure_only, TextRenderer& renderer) {
  renderer.SetFont(LabelFontFor(label));
  const Size block = renderer.MeasureBlock(label.text);
  const int line_height = renderer.LineHeight();
  const Rect placed = GetPlacedRect(target.Width(), target.Height(), block.width, block.height, label.position,
                                    label.spacing_x, label.spacing_y);
  if (measure_only) return placed;

  // The box must come before the glyphs, which blend with what the target holds; filled later, it
  // would cover them.
  if (!label.transparent) target.FillRect(placed.Inflate(5), ColorToPixel(label.back_color));
  const Pixel32 black = MakePixel(0, 0, 0);
  const Pixel32 colour = ColorToPixel(label.text_color);
  if (label.antialias) {
    int top = placed.top;
    for (std::string_view line : SplitLines(label.text)) {
      const TextCoverage cov = renderer.Render(line, false);
      if (label.shadow) PaintCoverage(target, placed.left + 1, top + 1, cov, black);
      PaintCoverage(target, placed.left, top, cov, colour);
      // Advances by the font's line height, not cov.height, so spacing does not depend on each
      // line's coverage size.
      top += line_height;
    }
  } else {
    const TextCoverage cov = renderer.Render(label.text, true);
    if (label.shadow) PaintCoverage(target, placed.left + 1, placed.top + 1, cov, black);
    PaintCoverage(target, placed.left, placed.top, cov, colour);
  }
  return placed;
}

}  // namespace gd
