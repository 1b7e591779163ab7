/*
 * Renders label text with GDI and hands it back as coverage for each colour channel. A
 * GdiTextRenderer keeps one memory DC for its whole life: SetFont puts a font into it, the
 * measuring methods read sizes from that font, and Render draws into a short-lived Canvas selected
 * into the same DC, then copies the pixels out. SetFont therefore comes first, or the DC's default
 * font is measured and drawn. Without a DC the methods do nothing or return zero sizes and empty
 * coverage. DrawLabel resolves system colours in a copy of the style and passes it on with a fresh
 * renderer.
 */
#include "draw/win/gdi_text.h"

#include <algorithm>
#include <cstring>

#include "package/code_page_text.h"
#include "win/bitmap_info.h"

namespace gd {
namespace {

// Measuring and drawing a block share these flags, so both lay the text out alike; DT_NOPREFIX
// keeps "&" an ordinary character.
constexpr UINT kTextFlags = DT_LEFT | DT_TOP | DT_NOPREFIX;

// A 32-bit top-down DIB section selected into a DC for the life of the object.
class Canvas {
 public:
  Canvas(HDC dc, int w, int h) : dc_(dc), w_(w), h_(h) {
    const BITMAPINFO bi = win::TopDownBitmapInfo(w, h);
    dib_ = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits_, nullptr, 0);
    if (dib_ == nullptr) return;
    old_ = SelectObject(dc, dib_);
    std::memset(bits_, 0, static_cast<size_t>(w) * h * 4);
  }
  // A bitmap cannot be deleted properly while a DC holds it, so the previous one is selected back
  // first.
  ~Canvas() {
    if (dib_ == nullptr) return;
    SelectObject(dc_, old_);
    DeleteObject(dib_);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  bool Ok() const { return dib_ != nullptr; }

  TextCoverage Coverage() const {
    // GDI may hold drawing calls in a batch; without the flush, reading the bits directly could
    // miss the last text.
    GdiFlush();
    TextCoverage cov;
    cov.width = w_;
    cov.height = h_;
    cov.rgb.resize(static_cast<size_t>(w_) * h_ * 3);
    const auto* px = static_cast<const uint8_t*>(bits_);
    for (size_t i = 0; i < static_cast<size_t>(w_) * h_; ++i) {
      // The DIB stores blue, green, red and an unused byte, while the coverage has red first: for
      // i = 2, rgb[6] comes from px[10].
      cov.rgb[i * 3 + 0] = px[i * 4 + 2];
      cov.rgb[i * 3 + 1] = px[i * 4 + 1];
      cov.rgb[i * 3 + 2] = px[i * 4 + 0];
    }
    return cov;
  }

 private:
  HDC dc_;
  int w_;
  int h_;
  HBITMAP dib_ = nullptr;
  HGDIOBJ old_ = nullptr;
  void* bits_ = nullptr;
};

}  // namespace

GdiTextRenderer::GdiTextRenderer() : dc_(CreateCompatibleDC(nullptr)) {
  if (dc_ != nullptr) original_font_ = GetCurrentObject(dc_, OBJ_FONT);
}

GdiTextRenderer::~GdiTextRenderer() {
  if (dc_ == nullptr) return;
  SelectObject(dc_, original_font_);
  if (font_ != nullptr) DeleteObject(font_);
  DeleteDC(dc_);
}

void GdiTextRenderer::SetFont(const LabelFont& font) {
  if (dc_ == nullptr) return;
  LOGFONTW lf{};
  int dpi = font.dpi;
  if (dpi <= 0) {
    HDC screen = GetDC(nullptr);
    dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen != nullptr) ReleaseDC(nullptr, screen);
  }
  // A negative height asks for the character height without internal leading, which is what a
  // point size means: 12 points at 96 dpi give -16.
  lf.lfHeight = -::MulDiv(font.size, dpi, 72);
  lf.lfWeight = (font.style & kBold) ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = (font.style & kItalic) ? TRUE : FALSE;
  lf.lfUnderline = (font.style & kUnderline) ? TRUE : FALSE;
  lf.lfStrikeOut = (font.style & kStrikeOut) ? TRUE : FALSE;
  lf.lfCharSet = DEFAULT_CHARSET;
  lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
  lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  lf.lfQuality = font.antialias ? ANTIALIASED_QUALITY : DEFAULT_QUALITY;
  lf.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
  const std::wstring face = WideFromCodePage(font.name);
  wcsncpy(lf.lfFaceName, face.c_str(), LF_FACESIZE - 1);
  HFONT f = CreateFontIndirectW(&lf);
  if (f == nullptr) return;
  // The new font goes in before the old one is deleted, since a selected font must not be deleted;
  // if creation failed above, the old font stays in use.
  SelectObject(dc_, f);
  if (font_ != nullptr) DeleteObject(font_);
  font_ = f;
}

Size GdiTextRenderer::MeasureBlock(std::string_view text) {
  if (dc_ == nullptr) return {};
  const std::wstring w = WideFromCodePage(text);
  SIZE whole{};
  GetTextExtentPoint32W(dc_, w.c_str(), static_cast<int>(w.size()), &whole);
  RECT r{0, 0, whole.cx, whole.cy};
  DrawTextW(dc_, w.c_str(), static_cast<int>(w.size()), &r, kTextFlags | DT_CALCRECT);
  return {r.right - r.left, r.bottom - r.top};
}

int GdiTextRenderer::LineHeight() {
  SIZE s{};
  if (dc_ != nullptr) GetTextExtentPoint32W(dc_, L"A", 1, &s);
  return s.cy;
}

TextCoverage GdiTextRenderer::Render(std::string_view text, bool block) {
  if (dc_ == nullptr) return {};
  const std::wstring w = WideFromCodePage(text);
  Size size;
  if (block) {
    size = MeasureBlock(text);
  } else {
    SIZE s{};
    GetTextExtentPoint32W(dc_, w.c_str(), static_cast<int>(w.size()), &s);
    size = {s.cx, s.cy};
  }
  // Italic and some glyphs reach past the advance width: leave them room.
  const int slack = std::max(2, size.height / 2);
  // A height of 16 gives 8 pixels of slack, a height of 3 gives 2. With the minimum height of 1,
  // empty text still gets a bitmap of valid size.
  Canvas canvas(dc_, size.width + slack, std::max(size.height, 1));
  if (!canvas.Ok()) return {};
  SetTextColor(dc_, RGB(255, 255, 255));
  SetBkMode(dc_, TRANSPARENT);
  SetTextAlign(dc_, TA_LEFT | TA_TOP | TA_NOUPDATECP);
  if (block) {
    // The rectangle is the measured size without the slack; DT_NOCLIP lets overhanging glyphs run
    // on into it.
    RECT r{0, 0, size.width, size.height};
    DrawTextW(dc_, w.c_str(), static_cast<int>(w.size()), &r, kTextFlags | DT_NOCLIP);
  } else {
    TextOutW(dc_, 0, 0, w.c_str(), static_cast<int>(w.size()));
  }
  return canvas.Coverage();
}

Color ResolveSystemColor(Color c) {
  const Color high = c & 0xFF000000u;
  // Both 0x80000005 and 0xFF000005 ask for system colour 5; with another high byte, the low 24
  // bits are the colour itself.
  if (high == 0x80000000u || high == 0xFF000000u) {
    const DWORD sys = GetSysColor(static_cast<int>(c & 0xFFu));
    return RgbColor(GetRValue(sys), GetGValue(sys), GetBValue(sys));
  }
  return c & 0x00FFFFFFu;
}

Rect DrawLabel(Bitmap32& target, const LabelStyle& label, bool measure_only) {
  LabelStyle resolved = label;
  resolved.text_color = ResolveSystemColor(label.text_color);
  resolved.back_color = ResolveSystemColor(label.back_color);
  GdiTextRenderer renderer;
  return DrawLabel(target, resolved, measure_only, renderer);
}

}  // namespace gd
