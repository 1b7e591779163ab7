#include "builder/ui/frame/title_band.h"

#include <algorithm>

#include "builder/ui/frame_fonts.h"
#include "builder/ui/frame_ids.h"
#include "package/utf8_text.h"
#include "winui/dc.h"
#include "winui/dpi.h"

namespace gd {
namespace {

// At 96 DPI.
constexpr int kMargin = 8;
constexpr int kIconSize = 48;
constexpr int kTextGap = 12;  // between the icon and the texts
constexpr int kLineGap = 2;   // between caption and description

HWND CreateLabel(HWND parent, int id) {
  return CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX | SS_ENDELLIPSIS, 0, 0, 0, 0,
                         parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

bool TitleBand::Create(HWND parent, int id) {
  if (!win::Window::Create(L"GlimmerdeckTitleBand", 0, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, L"", 0, 0, 0, 0,
                           parent, 0)) {
    return false;
  }
  SetWindowLongPtrW(Handle(), GWLP_ID, id);
  caption_ = CreateLabel(Handle(), IDC_TITLE_CAPTION);
  description_ = CreateLabel(Handle(), IDC_TITLE_DESCRIPTION);
  return caption_ && description_;
}

void TitleBand::SetDpi(UINT dpi) {
  dpi_ = dpi;
  captionFont_ = MessageFont(dpi, {.bold = true, .percent = 160});
  descriptionFont_ = MessageFont(dpi);
  SendMessageW(caption_, WM_SETFONT, reinterpret_cast<WPARAM>(captionFont_.Get()), FALSE);
  SendMessageW(description_, WM_SETFONT, reinterpret_cast<WPARAM>(descriptionFont_.Get()), FALSE);
  ShowStep(step_);
}

void TitleBand::ShowStep(Step step) {
  step_ = step;
  icon_ = StepIcon(step, win::ScaleForDpi(kIconSize, dpi_));
  SetWindowTextW(caption_, WideFromUtf8(TextOf(step).caption).c_str());
  SetWindowTextW(description_, WideFromUtf8(TextOf(step).description).c_str());
  LayoutTexts();
  InvalidateRect(Handle(), nullptr, TRUE);
}

int TitleBand::TextHeight(HFONT font) const {
  win::WindowDc dc(Handle());
  win::SelectObjectScope select(dc.Get(), font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc.Get(), &metrics);
  return metrics.tmHeight;
}

int TitleBand::PreferredHeight() const {
  const int texts = TextHeight(captionFont_.Get()) + win::ScaleForDpi(kLineGap, dpi_) + TextHeight(descriptionFont_.Get());
  return std::max(win::ScaleForDpi(kIconSize, dpi_), texts) + 2 * win::ScaleForDpi(kMargin, dpi_);
}

void TitleBand::SetBounds(const RECT& r) {
  SetWindowPos(Handle(), nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
  LayoutTexts();
}

void TitleBand::OnSize(UINT, int, int) { LayoutTexts(); }

void TitleBand::LayoutTexts() {
  RECT client{};
  GetClientRect(Handle(), &client);
  const int margin = win::ScaleForDpi(kMargin, dpi_);
  const int left = margin + win::ScaleForDpi(kIconSize, dpi_) + win::ScaleForDpi(kTextGap, dpi_);
  const int width = std::max(0, static_cast<int>(client.right) - margin - left);
  const int captionHeight = TextHeight(captionFont_.Get());
  const int descriptionHeight = TextHeight(descriptionFont_.Get());
  // The two lines sit in the middle of the band, as the icon does.
  const int block = captionHeight + win::ScaleForDpi(kLineGap, dpi_) + descriptionHeight;
  const int top = std::max(0, (static_cast<int>(client.bottom) - block) / 2);
  MoveWindow(caption_, left, top, width, captionHeight, TRUE);
  MoveWindow(description_, left, top + captionHeight + win::ScaleForDpi(kLineGap, dpi_), width, descriptionHeight, TRUE);
}

LRESULT TitleBand::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_CTLCOLORSTATIC) {
    const auto dc = reinterpret_cast<HDC>(wp);
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
  }
  return win::Window::WndProc(msg, wp, lp);
}

bool TitleBand::OnEraseBackground(HDC dc) {
  RECT client{};
  GetClientRect(Handle(), &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
  return true;
}

void TitleBand::OnPaint(HDC dc, const PAINTSTRUCT&) {
  RECT client{};
  GetClientRect(Handle(), &client);
  const int iconSize = win::ScaleForDpi(kIconSize, dpi_);
  if (icon_) {
    const int top = std::max(0, (static_cast<int>(client.bottom) - iconSize) / 2);
    DrawIconEx(dc, win::ScaleForDpi(kMargin, dpi_), top, icon_.get(), iconSize, iconSize, 0, nullptr, DI_NORMAL);
  }
  // The band ends in a line like the edge of a sunken panel.
  RECT edge{client.left, client.bottom - 1, client.right, client.bottom};
  FillRect(dc, &edge, GetSysColorBrush(COLOR_BTNSHADOW));
}

}  // namespace gd
