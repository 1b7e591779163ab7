/*
 * A floating tool window with four self-drawn buttons and a duration box, built to be used without
 * taking the activation from its owner. A click travels from ToolButton's mouse handlers through
 * onClick to the callback the toolbar's user has set; a change of the duration goes out the same
 * way. Layout sizes the controls and then the window from the font and the DPI, at creation and
 * again when the DPI changes. KeepOn chooses the place for a monitor, and ShowWithoutActivation
 * applies it, so KeepOn has to be called first.
 */
#include "builder/ui/preview/preview_toolbar_window.h"

#include <algorithm>

#include "builder/ui/art/art_ids.h"
#include "builder/ui/frame_fonts.h"
#include "winui/dpi.h"

namespace gd {
namespace {

constexpr int kIconSize = 24;  // at 96 DPI
constexpr int kButtonPadding = 6;
constexpr int kGap = 6;
constexpr int kDurationWidth = 56;
constexpr int kFirstPlace = 50;  // the window's first place on the screen, both ways
constexpr int kExtraWidth = 10;  // the window is this much wider than its toolbar
// Posted by the toolbar to itself; WM_APP and above is the range left to applications.
constexpr UINT kReturnActivation = WM_APP + 1;

struct ButtonInfo {
  int id;
  const wchar_t* caption;
  int icon;
  const wchar_t* standIn;
};
// The order is fixed: buttons_[i] takes entry i, and OnCreate, Layout and ShowItemKind address the
// buttons by these indexes.
const ButtonInfo kButtons[] = {
    {PreviewToolbarWindow::kPrevious, L"Previous", IDI_PREVIEW_PREVIOUS, IDI_APPLICATION},
    {PreviewToolbarWindow::kNext, L"Next", IDI_PREVIEW_NEXT, IDI_APPLICATION},
    {PreviewToolbarWindow::kLabel, L"Label", IDI_PREVIEW_LABEL, IDI_APPLICATION},
    {PreviewToolbarWindow::kProperties, L"Properties", IDI_PREVIEW_PROPERTIES, IDI_APPLICATION},
};

// Layout passes the same two style values to AdjustWindowRectEx, so a change here also changes the
// computed window size.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE;

SIZE TextSize(HDC dc, const wchar_t* text) {
  SIZE size{};
  GetTextExtentPoint32W(dc, text, static_cast<int>(wcslen(text)), &size);
  return size;
}

}  // namespace

// --- ToolButton ------------------------------------------------------------------

bool ToolButton::Create(HWND parent, int id, const std::wstring& caption, const RECT& bounds) {
  if (!win::Window::Create(L"GlimmerdeckToolButton", 0, WS_CHILD | WS_VISIBLE, caption.c_str(), bounds.left,
                           bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, parent, 0))
    return false;
  SetWindowLongPtrW(Handle(), GWLP_ID, id);
  return true;
}

LRESULT ToolButton::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    // The click still arrives, but the button's window isn't activated by it.
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_ENABLE:
      InvalidateRect(Handle(), nullptr, FALSE);
      break;
    case WM_MOUSELEAVE:
      pointerInside_ = false;
      InvalidateRect(Handle(), nullptr, FALSE);
      return 0;
    // Losing the capture midway, for instance to another window, cancels the press, so a later
    // button-up counts as no click.
    case WM_CAPTURECHANGED:
      if (pressed_) {
        pressed_ = false;
        InvalidateRect(Handle(), nullptr, FALSE);
      }
      return 0;
  }
  return win::Window::WndProc(msg, wp, lp);
}

bool ToolButton::Inside(POINT at) const {
  RECT client{};
  GetClientRect(Handle(), &client);
  return PtInRect(&client, at) != FALSE;
}

void ToolButton::OnLButtonDown(POINT, UINT) {
  pressed_ = true;
  // With the capture the button hears of the release even when the pointer has left it.
  SetCapture(Handle());
  InvalidateRect(Handle(), nullptr, FALSE);
}

void ToolButton::OnLButtonUp(POINT at, UINT) {
  // Decided before the capture is released: ReleaseCapture sends WM_CAPTURECHANGED, whose handler
  // would clear pressed_ and lose the click.
  const bool clicked = pressed_ && Inside(at);
  pressed_ = false;
  if (GetCapture() == Handle()) ReleaseCapture();
  InvalidateRect(Handle(), nullptr, FALSE);
  // Runs last, when the press is over and the capture is free, so a handler may open a window of
  // its own.
  if (clicked && onClick) onClick();
}

void ToolButton::OnMouseMove(POINT at, UINT) {
  // While the button holds the capture, moves outside it arrive too, so the position has to be
  // tested.
  const bool inside = Inside(at);
  if (inside != pointerInside_) {
    pointerInside_ = inside;
    InvalidateRect(Handle(), nullptr, FALSE);
  }
  if (inside) {
    // A tracking request ends once WM_MOUSELEAVE has been delivered, so it is made again with the
    // moves inside.
    TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, Handle(), 0};
    TrackMouseEvent(&track);
  }
}

void ToolButton::OnPaint(HDC dc, const PAINTSTRUCT&) {
  RECT client{};
  GetClientRect(Handle(), &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  const bool enabled = IsWindowEnabled(Handle()) != FALSE;
  // Dragging off a pressed button lets it spring up, and dragging back presses it again; releasing
  // outside does nothing.
  const bool down = pressed_ && pointerInside_;
  if (enabled && (down || pointerInside_)) {
    RECT edge = client;
    DrawEdge(dc, &edge, down ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
  }
  const int shift = down ? 1 : 0;
  const UINT dpi = win::WindowDpi(Handle());
  const int iconSize = win::ScaleForDpi(kIconSize, dpi);
  // Half the scaled padding, as in Layout's button height. If the two differ, the caption no
  // longer fits its space: at 96 DPI the icon starts at 3 and the text at 3 + 24 + 3 = 30.
  const int padding = win::ScaleForDpi(kButtonPadding, dpi) / 2;
  const int iconLeft = (client.right - iconSize) / 2 + shift;
  const int iconTop = padding + shift;
  if (icon_) {
    DrawState(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(icon_.get()), 0, iconLeft, iconTop, iconSize, iconSize,
              DST_ICON | (enabled ? DSS_NORMAL : DSS_DISABLED));
  }
  wchar_t caption[64] = {};
  GetWindowTextW(Handle(), caption, 64);
  const win::SelectObjectScope font(dc, font_ ? font_ : GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  RECT text{client.left + shift, iconTop + iconSize + padding, client.right + shift, client.bottom};
  DrawTextW(dc, caption, -1, &text, DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
}

// --- PreviewToolbarWindow --------------------------------------------------------

bool PreviewToolbarWindow::Create(HWND owner) {
  // The size is provisional; Layout, called from OnCreate, sets the real one.
  return win::Window::Create(L"GlimmerdeckPreviewToolbar", kExStyle, kStyle, L"Toolbar", kFirstPlace, kFirstPlace,
                             200, 80, owner);
}

bool PreviewToolbarWindow::OnCreate(const CREATESTRUCTW&) {
  for (size_t i = 0; i < buttons_.size(); ++i) {
    if (!buttons_[i].Create(Handle(), kButtons[i].id, kButtons[i].caption, RECT{0, 0, 10, 10})) return false;
  }
  // The callbacks are looked up at the click, so they may be set after creation, and an unset one
  // is skipped.
  buttons_[0].onClick = [this] { if (onPrevious) onPrevious(); };
  buttons_[1].onClick = [this] { if (onNext) onNext(); };
  buttons_[2].onClick = [this] { if (onLabel) onLabel(); };
  buttons_[3].onClick = [this] { if (onProperties) onProperties(); };
  durationCaption_ = CreateWindowExW(0, L"STATIC", L"Duration:", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_CENTERIMAGE, 0,
                                     0, 10, 10, Handle(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(kDurationCaption)),
                                     GetModuleHandleW(nullptr), nullptr);
  win::SpinEdit::CreateArgs args;
  args.id = kDuration;
  args.bounds = RECT{0, 0, 40, 20};
  args.minimum = 0;
  args.maximum = 600;
  if (!duration_.Create(Handle(), args)) return false;
  duration_.onValueChanged = [this](int value) { if (onDurationChanged) onDurationChanged(value); };
  // Layout scales by dpi_, so this has to be set first.
  dpi_ = win::WindowDpi(Handle());
  Layout();
  return true;
}

LRESULT PreviewToolbarWindow::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    // A click anywhere on the toolbar leaves the preview active.
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_ACTIVATE:
      // The Duration arrows still take the activation (and with it the keys,
      // Escape among them): it goes back to the preview once the click is done.
      if (LOWORD(wp) != WA_INACTIVE) PostMessageW(Handle(), kReturnActivation, 0, 0);
      break;
    case kReturnActivation:
      // A hidden owner is left alone, since the message may arrive after the preview has gone.
      if (const HWND owner = GetWindow(Handle(), GW_OWNER); owner && IsWindowVisible(owner)) {
        SetForegroundWindow(owner);
        SetFocus(owner);
      }
      return 0;
  }
  return win::Window::WndProc(msg, wp, lp);
}

bool PreviewToolbarWindow::OnEraseBackground(HDC dc) {
  RECT client{};
  GetClientRect(Handle(), &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  return true;
}

// The suggested rectangle isn't used: Layout works out the size itself and keeps the position.
void PreviewToolbarWindow::OnDpiChanged(UINT dpi, const RECT&) {
  dpi_ = dpi;
  Layout();
}

void PreviewToolbarWindow::Layout() {
  // font_ owns the font while the controls get just its handle, so each of them is given the new
  // one below.
  font_ = MessageFont(dpi_);
  const HFONT font = font_.Get();
  const HDC dc = GetDC(Handle());
  int textWidth = 0;
  int textHeight = 0;
  SIZE durationText{};
  {
    // This scope ends before ReleaseDC, so the font is out of the device context when that is
    // given back.
    const win::SelectObjectScope selected(dc, font);
    for (const ButtonInfo& b : kButtons) {
      const SIZE size = TextSize(dc, b.caption);
      textWidth = std::max<int>(textWidth, size.cx);
      textHeight = std::max<int>(textHeight, size.cy);
    }
    durationText = TextSize(dc, L"Duration:");
  }
  ReleaseDC(Handle(), dc);

  const int iconSize = win::ScaleForDpi(kIconSize, dpi_);
  const int padding = win::ScaleForDpi(kButtonPadding, dpi_);
  const int gap = win::ScaleForDpi(kGap, dpi_);
  // Every button as wide as the widest caption (or its picture) needs.
  const int buttonWidth = std::max(textWidth, iconSize) + 2 * padding;
  const int buttonHeight = padding / 2 + iconSize + padding / 2 + textHeight + padding / 2;
  const int editHeight = textHeight + win::ScaleForDpi(6, dpi_);
  const int editWidth = win::ScaleForDpi(kDurationWidth, dpi_);

  int x = 0;
  // Places a button at x and moves x past it, so the calls below run in order from left to right.
  auto placeButton = [&](size_t index) {
    buttons_[index].SetFont(font);
    buttons_[index].SetIcon(ProgramIcon(kButtons[index].icon, kButtons[index].standIn, iconSize));
    MoveWindow(buttons_[index].Handle(), x, 0, buttonWidth, buttonHeight, TRUE);
    x += buttonWidth;
  };
  placeButton(0);
  placeButton(1);
  placeButton(2);
  x += gap;
  SendMessageW(durationCaption_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  MoveWindow(durationCaption_, x, 0, durationText.cx + 2, buttonHeight, TRUE);
  x += durationText.cx + 2 + gap / 2;
  SendMessageW(duration_.Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  // The arrows sit at the box's right inside these bounds.
  const int editTop = (buttonHeight - editHeight) / 2;
  MoveWindow(duration_.Handle(), x, editTop, editWidth, editHeight, TRUE);
  // The arrows are a separate window that doesn't follow MoveWindow; naming the buddy again makes
  // them align to the box anew.
  SendMessageW(duration_.Arrows(), UDM_SETBUDDY, reinterpret_cast<WPARAM>(duration_.Handle()), 0);
  x += editWidth + gap;
  placeButton(3);

  RECT frame{0, 0, x + kExtraWidth, buttonHeight};
  // Turns the wanted client size into a window size with caption and borders; left and top become
  // negative, hence the subtractions below.
  AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
  SetWindowPos(Handle(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void PreviewToolbarWindow::ShowWithoutActivation() {
  // Moves the window just once after KeepOn has asked for it, so a place the user dragged it to
  // survives hiding and showing.
  if (!placed_) {
    placed_ = true;
    SetWindowPos(Handle(), nullptr, firstPlace_.x, firstPlace_.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

// Any overlap with the monitor keeps the present place. Otherwise the next showing starts at the
// first place: on a monitor whose top left is (1920, 0) that is (1970, 50).
void PreviewToolbarWindow::KeepOn(const RECT& monitor) {
  firstPlace_ = POINT{monitor.left + kFirstPlace, monitor.top + kFirstPlace};
  RECT frame{}, common{};
  if (placed_ && GetWindowRect(Handle(), &frame) && IntersectRect(&common, &frame, &monitor)) return;
  placed_ = false;
}

void PreviewToolbarWindow::ShowItemKind(bool still, int seconds) {
  EnableWindow(buttons_[2].Handle(), still ? TRUE : FALSE);
  EnableWindow(duration_.Handle(), still ? TRUE : FALSE);
  // The arrows have their own window handle and are switched along with the box.
  EnableWindow(duration_.Arrows(), still ? TRUE : FALSE);
  // For anything but a still, `seconds` is disregarded and the disabled box shows 0.
  duration_.SetValue(still ? seconds : 0);
}

}  // namespace gd
