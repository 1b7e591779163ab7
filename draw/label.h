// Item labels: a block of text placed at one of the seven anchors, over an
// optional background box, with an optional one-pixel shadow.
//
// The layout and the painting are portable; the glyphs come from a TextRenderer.
// On Windows that is GDI rendering into a DIB section (draw/win/gdi_text.h, which
// also has the DrawLabel that programs call); tests use a renderer of their own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "draw/bitmap32.h"
#include "draw/color.h"
#include "draw/rect.h"
#include "package/font_style.h"
#include "package/text_lines.h"

namespace gd {

// The face used when a label names none.
inline constexpr std::string_view kDefaultLabelFont = "Verdana";
// The size (points) a label gets when it carries none, as the item properties
// window starts it.
inline constexpr int kDefaultLabelFontSize = 20;

struct LabelStyle {
  // 8-bit text in the system's code page, as packages carry it; lines are
  // separated by CR LF, LF or CR.
  std::string text;
  Color text_color = 0;
  Color back_color = 0;
  std::string font_name;  // empty: kDefaultLabelFont
  int font_size = 10;     // points; 0 or less: not set
  int font_style = 0;     // FontStyle bits; negative: not set
  int position = 0;       // anchor position, as for GetPlacedRect
  int spacing_x = 0;
  int spacing_y = 0;
  bool transparent = false;  // no background box
  bool antialias = false;    // antialiased lines, each placed one line height below the last
  bool shadow = false;       // a black copy one pixel down and right, under the text
  int dpi = 0;               // the pixels per inch of the monitor it is shown on; 0: the screen's
};

// The label an item's record describes, shown at `dpi` (0: the screen's). The
// builder's item settings and a package's item entry name these fields alike,
// so the screensaver and the builder's preview draw a label by one rule.
template <typename ItemRecord>
LabelStyle LabelStyleOf(const ItemRecord& item, int dpi = 0) {
  LabelStyle label;
  label.text = item.labelText;
  label.text_color = static_cast<Color>(item.labelFontColor);
  label.back_color = static_cast<Color>(item.labelBackgroundColor);
  label.font_name = item.labelFontName;
  label.font_size = item.labelFontSize;
  label.font_style = item.labelFontStyle;
  label.position = item.labelPosition;
  label.spacing_x = item.labelSpacingX;
  label.spacing_y = item.labelSpacingY;
  label.transparent = item.labelTransparent == 1;
  label.antialias = item.labelAntialias == 1;
  label.shadow = item.labelShadow == 1;
  label.dpi = dpi;
  return label;
}

struct LabelFont {
  std::string name;
  int size = 10;
  int style = 0;
  bool antialias = false;
  int dpi = 0;  // 0: the screen's
};

// How much of each pixel the text covers, per colour channel (red, green, blue),
// 0..255: grey antialiasing gives three equal values, subpixel rendering three
// different ones.
struct TextCoverage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // 3 bytes per pixel, rows from the top
};

class TextRenderer {
 public:
  virtual ~TextRenderer() = default;
  virtual void SetFont(const LabelFont& font) = 0;
  // The size of the whole text block, lines broken only at line breaks.
  virtual Size MeasureBlock(std::string_view text) = 0;
  // The height of the single text "A".
  virtual int LineHeight() = 0;
  // One line of text with its top-left at (0, 0); with `block`, the whole text
  // with the platform's own line spacing, left-aligned, not wrapped.
  virtual TextCoverage Render(std::string_view text, bool block) = 0;
};

// The font a label is drawn with. Projects written by other tools (and so the
// packages built from them) carry -1 for "not set" in the size and the style: an
// unset size draws at kDefaultLabelFontSize, an unset style regular, and an empty
// name in kDefaultLabelFont.
LabelFont LabelFontFor(const LabelStyle& label);

// Draws the label onto the target and returns the rectangle of its text block:
// the measured block placed as GetPlacedRect places a picture of its size. Unless
// transparent, the box 5 pixels larger on every side is filled with the back
// colour first. With antialias each line is drawn one line height below the last
// from the block's top; without it the block is drawn whole. With shadow the text
// is drawn in black one pixel down and right before it is drawn in its colour.
// With measure_only nothing is drawn. Colours are drawn opaque.
Rect DrawLabel(Bitmap32& target, const LabelStyle& label, bool measure_only, TextRenderer& renderer);


// Paints `colour` over the target where the coverage says, with its top-left at
// (x, y), clipped to the target: each channel moves towards the colour by its
// coverage, and alpha grows as the colour's opaque alpha is laid over it.
void PaintCoverage(Bitmap32& target, int x, int y, const TextCoverage& coverage, Pixel32 colour);

}  // namespace gd
