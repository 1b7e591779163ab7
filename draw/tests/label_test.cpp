/*
 * Checks label layout and painting at exact pixels by handing DrawLabel a fake renderer whose
 * glyphs are plain blocks, so no installed font affects the numbers. The fake keeps the fonts and
 * Render calls it receives, which lets a test check both what was asked of the renderer and what
 * reached the bitmap. Those lists grow for as long as the renderer lives, so a test that counts
 * calls starts with a new one. LabelFontFor and PaintCoverage are also tested directly, without a
 * renderer.
 */
#include "draw/label.h"

#include <gtest/gtest.h>

#include "draw/tests/print_bitmap.h"

#include <optional>
#include <string>
#include <vector>

namespace gd {
namespace {

// Glyphs are 4 x 6 cells: a solid 3 x 5 block with a half-covered column on its
// right. Block rendering spaces lines 6 apart; the line height ("A") is 8, so
// the two layouts can be told apart.
class BoxRenderer : public TextRenderer {
 public:
  static constexpr int kCellW = 4;
  static constexpr int kCellH = 6;

  void SetFont(const LabelFont& font) override { fonts.push_back(font); }
  // Without a fixed size, the width comes from the longest line and the height from the number of
  // lines: "ab\nc" measures 2 * 4 = 8 by 2 * 6 = 12.
  Size MeasureBlock(std::string_view text) override {
    if (fixed_size) return *fixed_size;
    int w = 0;
    const auto lines = SplitLines(text);
    for (auto l : lines) w = std::max(w, static_cast<int>(l.size()) * kCellW);
    return {w, static_cast<int>(lines.size()) * kCellH};
  }
  int LineHeight() override { return 8; }
  // Records the call, then fills a buffer of three coverage bytes per pixel, row by row. The
  // buffer takes its size from MeasureBlock, so a fixed_size must be at least as large as the
  // text's cells, because the loops write without a bounds check.
  TextCoverage Render(std::string_view text, bool block) override {
    renders.push_back({std::string(text), block});
    const Size s = MeasureBlock(text);
    TextCoverage c{s.width, s.height, std::vector<uint8_t>(static_cast<size_t>(s.width) * s.height * 3, 0)};
    int row = 0;
    for (auto line : SplitLines(text)) {
      for (size_t i = 0; i < line.size(); ++i) {
        for (int y = 0; y < kCellH - 1; ++y) {
          for (int x = 0; x < kCellW; ++x) {
            // Byte index of the pixel's first channel. For "b" in "a\nb", with width 4, the top
            // left pixel is at (6 * 4 + 0) * 3 = 72.
            const size_t at = (static_cast<size_t>(row * kCellH + y) * s.width + i * kCellW + x) * 3;
            const uint8_t k = x < kCellW - 1 ? 255 : 128;
            c.rgb[at] = c.rgb[at + 1] = c.rgb[at + 2] = k;
          }
        }
      }
      ++row;
    }
    return c;
  }

  // When set, replaces the measured size, so a test can work with a block of known dimensions
  // whatever its text.
  std::optional<Size> fixed_size;
  std::vector<LabelFont> fonts;
  std::vector<std::pair<std::string, bool>> renders;
};

constexpr Pixel32 kBackground = MakePixel(0, 0, 200);
constexpr Color kRed = RgbColor(255, 0, 0);
constexpr Color kGreen = RgbColor(0, 255, 0);

// Leaves the other fields at their defaults, which the tests below rely on: a filled box, block
// rendering, no shadow, zero spacings and the top left position.
LabelStyle Style(std::string text) {
  LabelStyle s;
  s.text = std::move(text);
  s.text_color = kRed;
  s.back_color = kGreen;
  return s;
}

TEST(DrawLabel, BottomRightExampleAndItsBox) {
  Bitmap32 target(800, 600, kBackground);
  BoxRenderer r;
  r.fixed_size = Size{60, 16};
  LabelStyle s = Style("label");
  s.position = 4;
  s.spacing_x = 20;
  s.spacing_y = 20;
  // Left is 800 - 20 - 60 = 720 and top is 600 - 20 - 16 = 564. The returned rectangle is the text
  // block alone, without the box around it.
  EXPECT_EQ(DrawLabel(target, s, false, r), (Rect{720, 564, 780, 580}));
  const Pixel32 green = ColorToPixel(kGreen);
  // The box adds 5 pixels on each side: 720 - 5 = 715 is its first column and, the right edge
  // being exclusive, 780 + 4 = 784 its last.
  EXPECT_EQ(target.At(715, 559), green);
  EXPECT_EQ(target.At(784, 584), green);
  EXPECT_EQ(target.At(714, 559), kBackground);
  EXPECT_EQ(target.At(715, 558), kBackground);
  EXPECT_EQ(target.At(785, 584), kBackground);
  EXPECT_EQ(target.At(784, 585), kBackground);

  Bitmap32 clear(800, 600, kBackground);
  s.transparent = true;
  EXPECT_EQ(DrawLabel(clear, s, false, r), (Rect{720, 564, 780, 580}));
  EXPECT_EQ(clear.At(715, 559), kBackground);
  EXPECT_EQ(clear.At(720, 564), ColorToPixel(kRed));  // the first glyph's corner
}

TEST(DrawLabel, MeasureOnlyDrawsNothing) {
  Bitmap32 target(200, 100, kBackground);
  BoxRenderer r;
  LabelStyle s = Style("ab\nc");
  s.position = 6;
  s.shadow = true;
  const Rect rect = DrawLabel(target, s, true, r);
  // Position 6 centres the 8 x 12 block: (200 - 8) / 2 = 96 and (100 - 12) / 2 = 44. The shadow
  // does not enlarge the rectangle.
  EXPECT_EQ(rect, (Rect{96, 44, 104, 56}));
  EXPECT_EQ(target, Bitmap32(200, 100, kBackground));
  EXPECT_TRUE(r.renders.empty());
  Bitmap32 drawn(200, 100, kBackground);
  EXPECT_EQ(DrawLabel(drawn, s, false, r), rect);
}

TEST(DrawLabel, FontNameStyleAndDefault) {
  Bitmap32 target(50, 50);
  BoxRenderer r;
  LabelStyle s = Style("x");
  s.font_size = 14;
  s.font_style = kBold | kItalic;
  s.antialias = true;
  // Measuring is enough here, since the font has to be set before the text can be measured.
  DrawLabel(target, s, true, r);
  s.font_name = "Tahoma";
  DrawLabel(target, s, true, r);
  ASSERT_EQ(r.fonts.size(), 2u);
  EXPECT_EQ(r.fonts[0].name, "Verdana");
  EXPECT_EQ(r.fonts[0].size, 14);
  EXPECT_EQ(r.fonts[0].style, kBold | kItalic);
  EXPECT_TRUE(r.fonts[0].antialias);
  EXPECT_EQ(r.fonts[1].name, "Tahoma");
}

TEST(LabelFontFor, UnsetSizeAndStyleDrawAtTheDefaults) {
  struct Case {
    int size, style;
    int expected_size, expected_style;
  } cases[] = {
      {-1, -1, 20, 0},  // both not set, as other tools write them
      {-1, kItalic, 20, kItalic},
      {0, 0, 20, 0},
      {-20, -8, 20, 0},
      {1, kUnderline | kStrikeOut, 1, kUnderline | kStrikeOut},
      {12, -1, 12, 0},
      {72, kBold | kItalic | kUnderline | kStrikeOut, 72, 15},
  };
  for (const Case& c : cases) {
    LabelStyle s = Style("x");
    s.font_size = c.size;
    s.font_style = c.style;
    // A negative style has to be dropped whole, not masked: the low four bits of -1 are all set
    // and would switch on every style.
    const LabelFont font = LabelFontFor(s);
    EXPECT_EQ(font.size, c.expected_size) << c.size << " / " << c.style;
    EXPECT_EQ(font.style, c.expected_style) << c.size << " / " << c.style;
  }
}

TEST(DrawLabel, AnUnsetSizeReachesTheRendererAsTheDefault) {
  Bitmap32 target(50, 50);
  BoxRenderer r;
  LabelStyle s = Style("x");
  s.font_size = -1;
  s.font_style = -1;
  DrawLabel(target, s, false, r);
  ASSERT_EQ(r.fonts.size(), 1u);
  EXPECT_EQ(r.fonts[0].size, 20);
  EXPECT_EQ(r.fonts[0].style, 0);
}

TEST(DrawLabel, AntialiasedLinesAreOneLineHeightApart) {
  Bitmap32 target(40, 40, kBackground);
  BoxRenderer r;
  LabelStyle s = Style("a\nb");
  s.transparent = true;
  s.antialias = true;
  s.spacing_x = 2;
  s.spacing_y = 3;
  DrawLabel(target, s, false, r);
  ASSERT_EQ(r.renders.size(), 2u);
  EXPECT_EQ(r.renders[0], (std::pair<std::string, bool>{"a", false}));
  EXPECT_EQ(r.renders[1], (std::pair<std::string, bool>{"b", false}));
  const Pixel32 red = ColorToPixel(kRed);
  // The first line has ink in rows 3 to 7 and the second in rows 11 to 15. At the block's spacing
  // the second would start at row 9, which must stay background.
  EXPECT_EQ(target.At(2, 3), red);
  EXPECT_EQ(target.At(2, 3 + 8), red);  // second line at the line height...
  EXPECT_EQ(target.At(2, 3 + 6), kBackground);  // ...not at the block's own spacing
}

TEST(DrawLabel, BlockTextUsesThePlatformsLineSpacing) {
  Bitmap32 target(40, 40, kBackground);
  BoxRenderer r;
  LabelStyle s = Style("a\nb");
  s.transparent = true;
  DrawLabel(target, s, false, r);
  ASSERT_EQ(r.renders.size(), 1u);
  EXPECT_EQ(r.renders[0], (std::pair<std::string, bool>{"a\nb", true}));
  // Row 6 is the first row of the second line at block spacing; at the line height of 8 it would
  // fall in the gap.
  EXPECT_EQ(target.At(0, 6), ColorToPixel(kRed));
}

TEST(DrawLabel, ShadowIsBlackOnePixelDownRight) {
  for (bool antialias : {false, true}) {
    Bitmap32 target(20, 20, kBackground);
    BoxRenderer r;
    LabelStyle s = Style("a");
    s.transparent = true;
    s.shadow = true;
    s.antialias = antialias;
    s.spacing_x = 5;
    s.spacing_y = 5;
    DrawLabel(target, s, false, r);
    const Pixel32 red = ColorToPixel(kRed);
    // Glyph block (5..7, 5..9) in red; its shadow shows below and right of it.
    EXPECT_EQ(target.At(5, 5), red);
    // The shadow covers this pixel too, so red here shows that the text is painted over the shadow
    // and not under it.
    EXPECT_EQ(target.At(7, 9), red);
    EXPECT_EQ(target.At(6, 10), MakePixel(0, 0, 0));
    // The shadow's half column lies at 5 + 1 + 3 = 9, and coverage 128 leaves 200 * 127 / 255,
    // rounded to 100.
    EXPECT_EQ(target.At(9, 6), MakePixel(0, 0, 100));  // shadow of the half column over blue 200
    EXPECT_EQ(target.At(5, 10), kBackground);           // nothing left of the shadow
    EXPECT_EQ(target.At(4, 5), kBackground);
  }
}

TEST(DrawLabel, NegativeSpacingsGoOffTheBitmap) {
  Bitmap32 target(30, 30, kBackground);
  BoxRenderer r;
  LabelStyle s = Style("abc");
  s.spacing_x = -6;
  s.spacing_y = -2;
  // Three glyphs make a 12 x 6 block that starts at the negative spacings and is not moved back
  // inside. The box then ends at column 6 + 4 = 10 and row 4 + 4 = 8.
  EXPECT_EQ(DrawLabel(target, s, false, r), (Rect{-6, -2, 6, 4}));
  EXPECT_EQ(target.At(0, 0), ColorToPixel(kRed));  // glyph 2's solid part at x = -2..0
  EXPECT_EQ(target.At(10, 8), ColorToPixel(kGreen));
  EXPECT_EQ(target.At(11, 9), kBackground);
}

TEST(PaintCoverage, PartialCoverageMixesColourAndAlpha) {
  Bitmap32 target(2, 1, MakePixel(0, 0, 0, 0));
  target.Set(1, 0, MakePixel(100, 100, 100, 255));
  // The first pixel has coverage 51 in each channel, a fifth of 255, so over a fully transparent
  // target colour and alpha both become 51. In the second, blue gives 100 + 155 * 128 / 255,
  // rounded to 178, and the alpha stays at 255.
  TextCoverage c{2, 1, {51, 51, 51, 255, 0, 128}};
  PaintCoverage(target, 0, 0, c, MakePixel(255, 255, 255));
  EXPECT_EQ(target.At(0, 0), MakePixel(51, 51, 51, 51));
  // Per channel: red fully, green not at all, blue half way.
  EXPECT_EQ(target.At(1, 0), MakePixel(255, 100, 178, 255));
}

}  // namespace
}  // namespace gd
