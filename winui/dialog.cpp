#include "winui/dialog.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "package/utf8_text.h"
#include "winui/control.h"
#include "winui/dc.h"
#include "winui/message_guard.h"
#include "winui/gdi_object.h"

namespace gd::win {

namespace {

// The open modeless dialogs, main thread only.
std::vector<HWND>& ModelessDialogs() {
  static std::vector<HWND> dialogs;
  return dialogs;
}

}  // namespace

Dialog::~Dialog() {
  if (Handle() && modeless_) DestroyWindow(Handle());
}

INT_PTR Dialog::RunModal(HWND owner, int templateId) {
  return DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(templateId), owner, StaticDlgProc,
                         reinterpret_cast<LPARAM>(this));
}

bool Dialog::CreateModeless(HWND parent, int templateId) {
  modeless_ = true;
  CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(templateId), parent, StaticDlgProc,
                     reinterpret_cast<LPARAM>(this));
  if (Handle()) ModelessDialogs().push_back(Handle());
  return Handle() != nullptr;
}

INT_PTR Dialog::Answer(LRESULT result) {
  if (!Handled()) return FALSE;
  SetWindowLongPtrW(Handle(), DWLP_MSGRESULT, result);
  return TRUE;
}

INT_PTR Dialog::DlgProc(UINT msg, WPARAM wp, LPARAM lp) {
  LRESULT routed = 0;
  switch (msg) {
    case WM_INITDIALOG:
      return OnInitDialog() ? TRUE : FALSE;
    case WM_COMMAND:
      if (RouteToControl(msg, wp, lp, routed)) return Answer(routed);
      OnCommand(LOWORD(wp), HIWORD(wp));
      return Handled() ? TRUE : FALSE;
    case WM_NOTIFY: {
      if (RouteToControl(msg, wp, lp, routed)) return Answer(routed);
      auto& header = *reinterpret_cast<NMHDR*>(lp);
      const LRESULT result = OnNotify(static_cast<int>(header.idFrom), header);
      return Answer(result);
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
      if (RouteToControl(msg, wp, lp, routed)) return Answer(routed);
      return FALSE;
    case WM_TIMER:
      OnTimer(static_cast<UINT_PTR>(wp));
      return Handled() ? TRUE : FALSE;
    case WM_CLOSE:
      OnClose();
      return Handled() ? TRUE : FALSE;
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
      return OnDrawItem(static_cast<int>(item.CtlID), item) && Handled() ? TRUE : FALSE;
    }
    case WM_CTLCOLORSTATIC: {
      // The brush itself is the answer here, not DWLP_MSGRESULT.
      HBRUSH brush = OnCtlColorStatic(reinterpret_cast<HDC>(wp), reinterpret_cast<HWND>(lp));
      return Handled() ? reinterpret_cast<INT_PTR>(brush) : FALSE;
    }
    case WM_DPICHANGED:
      OnDpiChanged(HIWORD(wp), *reinterpret_cast<const RECT*>(lp));
      return Handled() ? TRUE : FALSE;
  }
  return FALSE;
}

std::string Dialog::ItemText(int id) const { return Utf8FromWide(WindowText(Item(id))); }

RECT Dialog::ItemRect(int id) const {
  RECT r{};
  GetWindowRect(Item(id), &r);
  MapWindowPoints(nullptr, Handle(), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

void Dialog::MoveItem(int id, int x, int y) {
  SetWindowPos(Item(id), nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CALLBACK Dialog::StaticDlgProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  Dialog* self = nullptr;
  if (msg == WM_INITDIALOG) {
    self = reinterpret_cast<Dialog*>(lp);
    self->SetHandle(hwnd);
    SetWindowLongPtrW(hwnd, DWLP_USER, lp);
  } else {
    self = reinterpret_cast<Dialog*>(GetWindowLongPtrW(hwnd, DWLP_USER));
  }
  if (!self) return FALSE;
  // A failed handler leaves the message to the dialog manager's default handling.
  const INT_PTR result = self->Guarded(
      msg, wp, lp, [&] { return self->DlgProc(msg, wp, lp); }, [] { return INT_PTR{FALSE}; });
  if (msg == WM_NCDESTROY) {
    auto& dialogs = ModelessDialogs();
    dialogs.erase(std::remove(dialogs.begin(), dialogs.end(), hwnd), dialogs.end());
    self->SetHandle(nullptr);
  }
  return result;
}

bool RouteDialogMessage(MSG& msg) {
  for (HWND dialog : ModelessDialogs()) {
    if ((msg.hwnd == dialog || IsChild(dialog, msg.hwnd)) && IsDialogMessageW(dialog, &msg)) return true;
  }
  return false;
}

namespace {

constexpr COLORREF kLinkColour = RGB(0, 0, 255);
// A link's text is an address or a sentence: an ampersand in it is meant literally.
constexpr UINT kLinkTextFormat = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX;

// How far the text's ink reaches to the right when drawn with `font`: the text
// is drawn into a memory picture and its last inked column found. The font's
// measurements are not enough: a letter's advance can reach past its ink, and
// a substituted face can be measured wider than it is drawn.
int InkWidth(HFONT font, const std::wstring& text) {
  if (text.empty()) return 0;
  // Declared first, so the selections below are undone before the DC goes.
  const MemoryDc memory;
  HDC dc = memory.Get();
  SelectObjectScope selectFont(dc, font);
  RECT bounds{0, 0, 0, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &bounds, kLinkTextFormat | DT_CALCRECT);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  // Room on the right in case the drawing reaches past the measurement.
  const int w = bounds.right + metrics.tmMaxCharWidth + 8;
  const int h = std::max<int>(bounds.bottom, metrics.tmHeight);
  const DibSection picture(w, h);
  if (!picture) return bounds.right;
  SelectObjectScope selectPicture(dc, picture.Get());
  RECT all{0, 0, w, h};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkMode(dc, TRANSPARENT);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &all, kLinkTextFormat);
  GdiFlush();
  const uint32_t* pixels = picture.Pixels();
  int width = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = w - 1; x >= width; --x) {
      if ((pixels[y * w + x] & 0xFFFFFF) != 0xFFFFFF) {
        width = x + 1;
        break;
      }
    }
  }
  return width;
}

}  // namespace

void LinkStyle::Attach(HWND control) {
  control_ = control;
  // The control draws as its owner says (in OnMessage), so the underline can be
  // measured against the text instead of being left to the font.
  const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
  SetWindowLongPtrW(control, GWL_STYLE, (style & ~LONG_PTR{SS_TYPEMASK}) | SS_OWNERDRAW | SS_NOTIFY);
  // The control ends where its text ends: the hand cursor and the click belong to the text only.
  const int width = InkWidth(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), WindowText(control));
  RECT r{};
  GetClientRect(control, &r);
  SetWindowPos(control, nullptr, 0, 0, width, r.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(control, nullptr, TRUE);
}

void LinkStyle::Draw(const DRAWITEMSTRUCT& item) const {
  HDC dc = item.hDC;
  RECT r = item.rcItem;
  FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
  const auto font = reinterpret_cast<HFONT>(SendMessageW(control_, WM_GETFONT, 0, 0));
  SelectObjectScope selectFont(dc, font);
  const std::wstring text = WindowText(control_);
  SetTextColor(dc, kLinkColour);
  SetBkMode(dc, TRANSPARENT);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, kLinkTextFormat);

  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  int below = 1;  // the underline's distance below the baseline and its thickness
  int thickness = 1;
  OUTLINETEXTMETRICW outline{};
  outline.otmSize = sizeof outline;
  if (GetOutlineTextMetricsW(dc, sizeof outline, &outline)) {
    below = -outline.otmsUnderscorePosition;
    thickness = outline.otmsUnderscoreSize;
  }
  below = below < 1 ? 1 : below;
  thickness = thickness < 1 ? 1 : thickness;
  const int top = r.top + metrics.tmAscent + below - 1;
  RECT underline{r.left, top, r.left + InkWidth(font, text), top + thickness};
  if (underline.right > r.right) underline.right = r.right;
  GdiObject<HBRUSH> brush(CreateSolidBrush(kLinkColour));
  FillRect(dc, &underline, brush.Get());
}

bool LinkStyle::OnMessage(HWND dialog, UINT msg, WPARAM wp, LPARAM lp, INT_PTR& result) const {
  if (!control_) return false;
  if (msg == WM_DRAWITEM && reinterpret_cast<const DRAWITEMSTRUCT*>(lp)->hwndItem == control_) {
    Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lp));
    result = TRUE;
    return true;
  }
  if (msg == WM_SETCURSOR && reinterpret_cast<HWND>(wp) == control_) {
    SetCursor(LoadCursorW(nullptr, IDC_HAND));
    SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);
    result = TRUE;
    return true;
  }
  return false;
}

std::wstring WindowText(HWND hwnd) {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace gd::win
