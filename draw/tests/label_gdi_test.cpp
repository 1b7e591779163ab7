// Labels with real GDI text (under Wine: Verdana is replaced by DejaVu Sans),
// checked on the pixels they leave.
#include <windows.h>

#include <gtest/gtest.h>

#include "draw/tests/print_bitmap.h"

#include <algorithm>
#include <filesystem>

#include "draw/label.h"
#include "draw/win/gdi_text.h"
#include "draw/win/system_info.h"
#include "draw/windows_version.h"

namespace gd {
namespace {

// It shares no channel with the red text or the green box, so the channels of a changed pixel tell
// what was painted there.
constexpr Pixel32 kBackground = MakePixel(0, 0, 160);
constexpr Color kRed = RgbColor(255, 0, 0);
constexpr Color kGreen = RgbColor(0, 255, 0);

LabelStyle Style(const char* text) {
  LabelStyle s;
  s.text = text;
  s.text_color = kRed;
  s.back_color = kGreen;
  s.font_size = 20;
  s.antialias = true;
  s.transparent = true;
  s.spacing_x = 10;
  s.spacing_y = 10;
  return s;
}

struct Drawn {
  Bitmap32 picture;
  Rect rect;
};

// Each call starts from a new bitmap, so two results can be compared as whole pictures. The last
// argument of DrawLabel asks for drawing, not just measuring, and with no renderer passed the text
// goes through GDI.
Drawn Draw(const LabelStyle& s, int w = 400, int h = 140) {
  Drawn d{Bitmap32(w, h, kBackground), {}};
  d.rect = DrawLabel(d.picture, s, false);
  return d;
}

TEST(LabelGdi, TextColourAndAntialiasedEdgesInsideTheBlock) {
  const Drawn d = Draw(Style("Glimmer Deck"));
  EXPECT_EQ(d.rect.left, 10);
  EXPECT_EQ(d.rect.top, 10);
  EXPECT_GT(d.rect.Width(), 60);
  EXPECT_GT(d.rect.Height(), 15);
  int solid = 0, partial = 0, outside = 0;
  for (int y = 0; y < d.picture.Height(); ++y) {
    for (int x = 0; x < d.picture.Width(); ++x) {
      const Pixel32 p = d.picture.At(x, y);
      if (p == kBackground) continue;
      // Four columns past the right edge are tolerated, since antialiased glyphs can reach beyond
      // their measured width. Ink above, below or to the left counts as outside.
      if (!Rect{d.rect.left, d.rect.top, d.rect.right + 4, d.rect.bottom}.Contains(x, y)) ++outside;
      if (p == ColorToPixel(kRed)) {
        ++solid;
      } else {
        // Between the background and the text colour: red up, blue down.
        EXPECT_GT(PixelRed(p), 0);
        EXPECT_LT(PixelBlue(p), 160);
        ++partial;
      }
      EXPECT_EQ(PixelAlpha(p), 255);
    }
  }
  EXPECT_GT(solid, 50);
  EXPECT_GT(partial, 50);
  EXPECT_EQ(outside, 0);
}

TEST(LabelGdi, ShadowIsOnePixelDownRightInBlack) {
  for (bool antialias : {true, false}) {
    LabelStyle s = Style("Shadow Wq");
    s.antialias = antialias;
    const Drawn plain = Draw(s);
    // Only the shadow flag differs from the plain picture, so each differing pixel below comes
    // from the shadow.
    s.shadow = true;
    const Drawn shaded = Draw(s);
    EXPECT_EQ(plain.rect, shaded.rect);
    int shadow = 0, black = 0;
    // Starting at 1 keeps the lookup at x - 1, y - 1 inside the bitmap.
    for (int y = 1; y < plain.picture.Height(); ++y) {
      for (int x = 1; x < plain.picture.Width(); ++x) {
        const Pixel32 a = plain.picture.At(x, y);
        const Pixel32 b = shaded.picture.At(x, y);
        if (a == b) continue;
        ++shadow;
        // Adds 1 for exact black, which needs full shadow coverage. Partly covered edge pixels
        // only get darker, hence the lower floor for black than for shadow.
        black += b == MakePixel(0, 0, 0);
        // The shadow darkens, and comes from text one pixel up and left.
        EXPECT_LE(PixelRed(b), PixelRed(a));
        EXPECT_LE(PixelBlue(b), PixelBlue(a));
        EXPECT_NE(plain.picture.At(x - 1, y - 1), kBackground) << x << "," << y;
      }
    }
    EXPECT_GT(shadow, 20) << antialias;
    EXPECT_GT(black, 10) << antialias;
  }
}

TEST(LabelGdi, BoxOnlyWhenNotTransparent) {
  LabelStyle s = Style("Box");
  // Position 4 is the bottom right corner, so the right edge is 400 - 20 = 380 and the bottom 140
  // - 20 = 120, whatever size the font gives the text.
  s.position = 4;
  s.spacing_x = 20;
  s.spacing_y = 20;
  const Drawn clear = Draw(s);
  s.transparent = false;
  const Drawn boxed = Draw(s);
  const Rect r = boxed.rect;
  EXPECT_EQ(r.right, 400 - 20);
  EXPECT_EQ(r.bottom, 140 - 20);
  const Pixel32 green = ColorToPixel(kGreen);
  // The box reaches 5 pixels beyond the text on each side. Right and bottom are exclusive, so with
  // r.right = 380 the last green column is 384, and 385 is background again.
  EXPECT_EQ(boxed.picture.At(r.left - 5, r.top - 5), green);
  EXPECT_EQ(boxed.picture.At(r.right + 4, r.bottom + 4), green);
  EXPECT_EQ(boxed.picture.At(r.left - 6, r.top - 5), kBackground);
  EXPECT_EQ(boxed.picture.At(r.right + 5, r.bottom + 4), kBackground);
  EXPECT_EQ(clear.picture.At(r.left - 5, r.top - 5), kBackground);
  EXPECT_EQ(clear.picture.At(r.right + 4, r.bottom + 4), kBackground);
}

TEST(LabelGdi, MeasureOnlyAndDefaultFont) {
  LabelStyle s = Style("Measure me");
  s.font_name = "";
  Bitmap32 untouched(400, 140, kBackground);
  const Rect measured = DrawLabel(untouched, s, true);
  EXPECT_EQ(untouched, Bitmap32(400, 140, kBackground));
  // Draws the style that was only measured above; equal rectangles mean a caller can measure first
  // and rely on the result.
  const Drawn by_default = Draw(s);
  EXPECT_EQ(by_default.rect, measured);
  s.font_name = "Verdana";
  const Drawn named = Draw(s);
  EXPECT_EQ(named.picture, by_default.picture);
  // Another face measures differently.
  s.font_name = "Liberation Mono";
  Bitmap32 scratch(400, 140);
  EXPECT_NE(DrawLabel(scratch, s, true), measured);
}

TEST(LabelGdi, AntialiasedLinesRepeatOneLineHeightBelow) {
  LabelStyle s = Style("AB\nAB");
  const Drawn d = Draw(s);
  GdiTextRenderer r;
  // Same face, size, style and antialiasing as the label, so this separate renderer reports the
  // line height the label was laid out with.
  r.SetFont({"Verdana", 20, 0, true});
  const int h = r.LineHeight();
  ASSERT_GT(h, 10);
  EXPECT_EQ(d.rect.Height(), r.MeasureBlock("AB\nAB").height);
  int ink = 0;
  for (int y = d.rect.top; y < d.rect.top + h; ++y) {
    for (int x = 0; x < d.picture.Width(); ++x) {
      // Both lines hold the same text, so each row must equal the row h below it. ASSERT stops at
      // the first mismatch instead of reporting every pixel.
      ASSERT_EQ(d.picture.At(x, y), d.picture.At(x, y + h)) << x << "," << y;
      ink += d.picture.At(x, y) != kBackground;
    }
  }
  // Two blank lines would match as well, so some ink is required.
  EXPECT_GT(ink, 50);
}

TEST(LabelGdi, StyleBitsChangeTheText) {
  LabelStyle s = Style("Style");
  const Drawn regular = Draw(s);
  for (int bit : {kUnderline, kBold, kItalic, kStrikeOut}) {
    // Assigned, not OR-ed in, so each bit is tried alone against the regular picture.
    s.font_style = bit;
    EXPECT_NE(Draw(s).picture, regular.picture) << bit;
  }
}

TEST(SystemInfo, QueriesAnswer) {
  const int v = GetWindowsVersion();
  EXPECT_GE(v, kWindowsUnknown);
  EXPECT_LE(v, kWindowsVista7);
  const std::filesystem::path app_data = GetAppDataFolder();
  EXPECT_FALSE(app_data.empty());
  EXPECT_TRUE(std::filesystem::is_directory(app_data)) << app_data.string();
}

}  // namespace
}  // namespace gd

namespace gd {
namespace {

TEST(LabelGdi, AMonitorsOwnDpiSizesTheTextInItsPixels) {
  // The same 20-point label on a 96 and a 144 pixels-per-inch monitor: one and a
  // half times as tall there, whatever the screen's own setting is.
  LabelStyle at96 = Style("Glimmer Deck");
  at96.dpi = 96;
  LabelStyle at144 = at96;
  at144.dpi = 144;
  const Drawn small = Draw(at96, 600, 200);
  const Drawn large = Draw(at144, 600, 200);
  // A small height of 33 gives 33 * 3 / 2 = 49, and 2 pixels either way pass. Font metrics round
  // to whole pixels, and in the width that rounding adds up over twelve characters, so the next
  // check allows 6.
  EXPECT_NEAR(large.rect.Height(), small.rect.Height() * 3 / 2, 2);
  EXPECT_NEAR(large.rect.Width(), small.rect.Width() * 3 / 2, 6);
  // Without a monitor's own, the screen's setting.
  LabelStyle unset = at96;
  // A dpi of 0 means not set; the result must match a style that is given the screen's own
  // vertical pixels per inch.
  unset.dpi = 0;
  HDC screen = GetDC(nullptr);
  LabelStyle screens = at96;
  screens.dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  EXPECT_EQ(Draw(unset, 600, 200).rect, Draw(screens, 600, 200).rect);
}

}  // namespace
}  // namespace gd
