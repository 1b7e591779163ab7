/*
 * Decides when a running show ends and carries the ending out. HandleInput passes messages to
 * InputEndsShow, and a message that qualifies leads to Finish, which checks the password, hides
 * the window and sends WM_CLOSE; the final cleanup is in Close. While a transition runs, Finish
 * only asks it to stop, and RetryFinish has to repeat the attempt later. The phase ties this
 * together: input counts only in kWatchingInput, and kClosed is final.
 */
#include "saver/exit/exit_sequence.h"

#include <cstdlib>

#include "draw/win/gdi_text.h"
#include "package/utf8_text.h"
#include "saver/window/temp_folder.h"
#include "saver/exit/exit_window.h"
#include "win/open_address.h"
#include "saver/exit/wallpaper.h"
#include "package/web_address.h"
#include "saver/window/presentation_panel.h"
#include "saver/window/timer_ids.h"
#include "trans/transition_state.h"

namespace gd {

namespace {

// Mouse movement up to this many pixels from the reference point is ignored.
constexpr int kMouseMoveThreshold = 5;
constexpr UINT kPanelHideMs = 5000;
// String resource 2: the product's information page, opened after F1.
constexpr UINT kInformationPageString = 2;
// Window activation messages also count as a button press.
constexpr UINT kWmActivateApp = 28;
constexpr UINT kWmNcActivate = 134;

std::string InformationPageAddress() {
  wchar_t text[512] = {};
  // A missing string gives a length of 0 and thus an empty address, in which case Close falls back
  // to the package's exit link.
  const int n = LoadStringW(GetModuleHandleW(nullptr), kInformationPageString, text, 512);
  std::string address;
  for (int i = 0; i < n; ++i) address.push_back(text[i] < 128 ? static_cast<char>(text[i]) : '?');
  return address;
}

bool IsKeyMessage(UINT m) { return m == WM_KEYDOWN || m == WM_KEYUP || m == WM_SYSKEYDOWN || m == WM_SYSKEYUP; }

bool IsButtonMessage(UINT m) {
  return m == WM_ACTIVATE || m == kWmActivateApp || m == kWmNcActivate || m == WM_LBUTTONDOWN ||
         m == WM_RBUTTONDOWN || m == WM_MBUTTONDOWN;
}

}  // namespace

// The show, screens and slideshow are held by reference and must outlive this object. Input is
// ignored until WatchInput is called.
ExitSequence::ExitSequence(HWND window, ShowContext& show, Screens& screens, Slideshow& slideshow, ExitHooks hooks)
    : window_(window), show_(show), screens_(screens), slideshow_(slideshow), hooks_(std::move(hooks)) {}

// Screen coordinates, the same as InputEndsShow compares with.
void ExitSequence::ResetMouseReference() { GetCursorPos(&mouseReference_); }

bool ExitSequence::HandleInput(const MSG& msg) {
  // Also turns input away during the password check, so a key pressed then cannot start a second
  // finish.
  if (phase_ != Phase::kWatchingInput) return false;
  const bool ends = InputEndsShow(msg);
  if (ends) Finish();
  // The message is swallowed even if Finish does not get through, as with a refused password or a
  // running transition.
  return ends;
}

void ExitSequence::ShowCursorNow() {
  cursorShown_ = true;
  SetCursor(LoadCursor(nullptr, IDC_ARROW));
}

bool ExitSequence::InputEndsShow(const MSG& m) {
  const LoadedSettings& settings = show_.settings;
  PresentationPanel* panel = slideshow_.Panel();
  bool exit = false;
  if (m.message == WM_MOUSEMOVE) {
    POINT p;
    GetCursorPos(&p);
    // Either axis is enough. With the reference at x = 100, a cursor at 105 is still at rest and
    // one at 106 has moved.
    const bool moved = std::abs(p.x - mouseReference_.x) > kMouseMoveThreshold ||
                       std::abs(p.y - mouseReference_.y) > kMouseMoveThreshold;
    if (moved && panel) {
      // The next movement is measured from here, so the panel's hide timer restarts only after
      // another real movement, not on jitter.
      mouseReference_ = p;
      panel->Show(true);
      // Setting a timer that is already running restarts it, so the five seconds count from the
      // latest movement.
      SetTimer(window_, kPanelHideTimer, kPanelHideMs, nullptr);
      ShowCursorNow();
    }
    if (!settings.exitOnMouseMove) {
      if (moved) ShowCursorNow();
    } else {
      exit = moved;
    }
  } else {
    if (m.message == WM_LBUTTONDOWN && panel) {
      POINT p;
      GetCursorPos(&p);
      // A click on the visible panel belongs to the panel; elsewhere it moves on to the next
      // picture. The same click can still end the show below if mouse buttons are set to do so.
      if (!panel->Visible() || !panel->Contains(p)) slideshow_.Next();
    }
    exit = (IsKeyMessage(m.message) && settings.exitOnKeyboard) ||
           (IsButtonMessage(m.message) && settings.exitOnMouseButton) ||
           (settings.exitOnEscape && m.message == WM_KEYDOWN && m.wParam == VK_ESCAPE);
  }
  // F1 and F2 work only where exitOnKeyboard is set, since otherwise exit is false for them. F1
  // lets the show end and merely changes the address that Close opens.
  if (exit && m.message == WM_KEYDOWN && m.wParam == VK_F1) exitAddress_ = InformationPageAddress();
  if (exit && m.message == WM_KEYDOWN && m.wParam == VK_F2 && settings.allowSetWallpaper) {
    // F2 is taken out of the ending keys, so the show goes on after the wallpaper is set.
    exit = false;
    SetCurrentPictureAsWallpaper();
  }
  return exit;
}

void ExitSequence::RetryFinish() {
  if (phase_ != Phase::kClosed) Finish();
}

void ExitSequence::Finish() {
  if (!TransitionBusy) {
    // No input and no step while the system may ask for the password.
    const Phase before = phase_;
    phase_ = Phase::kAskingPassword;
    // The step timer can lead to RetryFinish, which would ask for the password again while the
    // first check is open.
    const bool timerWasArmed = slideshow_.SuspendStepTimer();
    const bool confirmed = hooks_.verifyPassword();
    if (timerWasArmed) slideshow_.ResumeStepTimer();
    if (phase_ == Phase::kAskingPassword) phase_ = before;  // unless the show closed meanwhile
    // After a refusal the show continues as before: phase and timer are already restored and
    // nothing has been hidden.
    if (!confirmed) return;
  }
  // The show is over for the user at once, even if closing a sound device is slow.
  if (!TransitionBusy) ShowWindow(window_, SW_HIDE);
  hooks_.stopAllMedia();
  if (!TransitionBusy) {
    // SendMessageW returns only after the window has handled the close.
    SendMessageW(window_, WM_CLOSE, 0, 0);
  } else {
    // The worker stops at once without its final frame; its end notification
    // comes back here to close.
    StopTransition = true;
    NoFinalFrame = true;
  }
}

void ExitSequence::Close() {
  if (phase_ == Phase::kClosed) return;
  // Set before any cleanup, so a nested call returns at once and RetryFinish does nothing from
  // here on.
  phase_ = Phase::kClosed;
  StopTransition = true;
  slideshow_.Stop();
  screens_.HideAll();
  cursorShown_ = true;
  DeleteFileW((TempFolder() / "SSDATA.DAT").c_str());
  // System keys and cursor are given back before the web page and the banner appear, because the
  // user needs them there.
  hooks_.releaseSystem();

  // Repeated here because the window can also be closed without going through Finish.
  hooks_.stopAllMedia();
  const std::string address =
      exitAddress_.empty() && show_.package ? show_.package->Texts().texts[PackageTexts::kExitLink] : exitAddress_;
  OpenWebAddress(WebAddress(address));
  slideshow_.ReleasePictures();
  screens_.CloseMonitors();
  // Comes last because the banner is modal: Close does not return until the user has dismissed it.
  if (!TransitionBusy) DisplayExitBanner();
}

void ExitSequence::OnPanelHideTimer() {
  // Windows timers repeat, so this one is stopped to fire once per movement.
  KillTimer(window_, kPanelHideTimer);
  PresentationPanel* panel = slideshow_.Panel();
  POINT p;
  GetCursorPos(&p);
  // The timer is not set again here; InputEndsShow does that once the mouse moves past the
  // threshold.
  if (panel && panel->Contains(p)) return;  // stays until the next movement
  if (panel) panel->Show(false);
  cursorShown_ = false;
  SetCursor(nullptr);
}

void ExitSequence::DisplayExitBanner() {
  if (!show_.package) return;
  const PackageTrailer& info = show_.package->Info();
  if (info.exitBannerStoredSize <= 0) return;
  const std::filesystem::path file = show_.MediaFile("SSEB" + info.exitBannerExtension);  // kept for the next start
  show_.Unpack(file, true, info.exitBannerUnpackedSize, info.exitBannerStoredSize,
               show_.package->BlockStart(PackageBlock::kExitBanner));
  Bitmap32 banner;
  // A banner that cannot be decoded is skipped silently, as the show is already over.
  if (!DecodePictureFile(file, banner) || banner.Empty()) return;
  banner.SetAlpha(255);
  ExitWindow window;
  window.ShowModal(banner, WebAddress(show_.package->Texts().texts[PackageTexts::kExitBannerLink]));
}

void ExitSequence::SetCurrentPictureAsWallpaper() {
  const auto& items = show_.package->Items();
  const int current = slideshow_.CurrentItem();
  // The index can be out of range when no picture is current; the key then has no effect.
  if (current < 0 || current >= static_cast<int>(items.size())) return;
  LabelStyle notice;
  notice.text = "Setting this picture as wallpaper";
  notice.font_name = "MS Sans Serif";
  notice.font_size = 8;
  notice.position = 0;
  notice.spacing_x = 100;
  notice.spacing_y = 200;
  notice.transparent = true;
  DrawLabel(screens_.Main().picture, notice, false);
  InvalidateRect(window_, nullptr, FALSE);
  // Paints the notice at once; otherwise it would wait until the slow unpacking and conversion are
  // done.
  UpdateWindow(window_);
  slideshow_.DiscardPrefetch();  // the item ahead may be unpacking into the same temporary file
  SetItemAsWallpaper(show_, items[static_cast<size_t>(current)], window_);
}

}  // namespace gd
