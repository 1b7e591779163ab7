/*
 * Builds a small child window with a row of push buttons and passes each click to a callback. The
 * button's control id is the Command value itself, so the same number creates the button, finds it
 * again to enable or disable it, and reaches the callback. Open must succeed before the other
 * calls, which need the window handle.
 */
#include "saver/window/presentation_panel.h"

namespace gd {

namespace {

struct Button {
  PresentationPanel::Command id;
  const wchar_t* caption;
};

// Captions as the actions carry them; each button is 33 x 29 with a 4-pixel gap.
constexpr Button kButtons[] = {{PresentationPanel::kPlay, L"&Play"},
                               {PresentationPanel::kPause, L"P&ause"},
                               {PresentationPanel::kBack, L"&Back"},
                               {PresentationPanel::kNext, L"&Next"},
                               {PresentationPanel::kClose, L"&Close"}};
constexpr int kButtonWidth = 33;
constexpr int kButtonHeight = 29;
constexpr int kGap = 4;

}  // namespace

bool PresentationPanel::Open(HWND parent, int screenWidth, int screenHeight,
                             std::function<void(Command)> onCommand) {
  onCommand_ = std::move(onCommand);
  // On a 1024 x 768 screen this gives left 415 and top 707.
  const int left = (screenWidth - kWidth) / 2;
  const int top = screenHeight - kHeight - 20;
  // Without WS_VISIBLE the panel stays hidden until Show(true).
  if (!Create(L"GlimmerdeckPresPanel", 0, WS_CHILD | WS_CLIPSIBLINGS | WS_DLGFRAME, L"", left, top, kWidth,
              kHeight, parent))
    return false;
  HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  // The buttons start at 4, 41, 78, 115 and 152, so the last one ends at 185, within the 193-pixel
  // panel.
  int x = kGap;
  for (const Button& b : kButtons) {
    // For a child window the menu parameter carries the control id.
    HWND button = CreateWindowExW(0, L"BUTTON", b.caption, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, x, 2,
                                  kButtonWidth, kButtonHeight, Handle(), reinterpret_cast<HMENU>(b.id),
                                  GetModuleHandleW(nullptr), nullptr);
    SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    x += kButtonWidth + kGap;
  }
  SetPlaying(true);
  return true;
}

void PresentationPanel::SetPlaying(bool playing) {
  EnableWindow(GetDlgItem(Handle(), kPlay), !playing);
  EnableWindow(GetDlgItem(Handle(), kPause), playing);
}

void PresentationPanel::Show(bool visible) { ShowWindow(Handle(), visible ? SW_SHOWNA : SW_HIDE); }

bool PresentationPanel::Visible() const { return IsWindowVisible(Handle()) != FALSE; }

bool PresentationPanel::Contains(POINT p) const {
  RECT r;
  GetWindowRect(Handle(), &r);
  return PtInRect(&r, p) != FALSE;
}

void PresentationPanel::OnCommand(int id, int code, HWND control) {
  // Other notifications, and clicks while no callback is set, go to the base class.
  if (code != BN_CLICKED || !onCommand_) return Window::OnCommand(id, code, control);
  onCommand_(static_cast<Command>(id));
}

}  // namespace gd
