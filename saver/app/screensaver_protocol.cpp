/*
 * Changes system-wide state for the main window and undoes it in the destructor. The flags and the
 * remembered window handle record what was really changed, so only that is restored, and the
 * object has to be destroyed for the system to get its state back.
 */
#include "saver/app/screensaver_protocol.h"

namespace gd {

ScreenSaverProtocol::~ScreenSaverProtocol() {
  if (fullScreen_) SystemParametersInfoW(SPI_SETSCREENSAVERRUNNING, FALSE, nullptr, 0);
  if (cursorHidden_) ShowCursor(TRUE);
  // The other program may have closed its window meanwhile.
  if (disabledDisplaySettings_ && IsWindow(disabledDisplaySettings_)) EnableWindow(disabledDisplaySettings_, TRUE);
}

void ScreenSaverProtocol::StartFullScreen(HWND window, const RECT& primary) {
  fullScreen_ = true;
  SystemParametersInfoW(SPI_SETSCREENSAVERRUNNING, TRUE, nullptr, 0);
  // ShowCursor counts its calls, so one hide must match one show in the destructor.
  if (!cursorHidden_) {
    ShowCursor(FALSE);
    cursorHidden_ = true;
  }
  SetWindowLongPtrW(window, GWL_STYLE, WS_POPUP | WS_CLIPCHILDREN);
  // SWP_FRAMECHANGED makes the style set above take effect on the frame.
  SetWindowPos(window, HWND_TOPMOST, primary.left, primary.top, primary.right - primary.left,
               primary.bottom - primary.top, SWP_FRAMECHANGED);
}

void ScreenSaverProtocol::ShowConfigBox(HWND window, int clientWidth, int clientHeight,
                                        bool disableDisplaySettings) {
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  SetWindowLongPtrW(window, GWL_STYLE, style);
  RECT r{0, 0, clientWidth, clientHeight};
  // Grows the client size by caption and borders, so that the dialog inside keeps its full area.
  AdjustWindowRectEx(&r, style, FALSE, 0);
  const int w = r.right - r.left;
  const int h = r.bottom - r.top;
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const int x = work.left + (work.right - work.left - w) / 2;
  const int y = work.top + (work.bottom - work.top - h) / 2;
  SetWindowPos(window, HWND_NOTOPMOST, x, y, w, h, SWP_FRAMECHANGED);
  if (disableDisplaySettings) {
    HWND displaySettings = FindWindowW(nullptr, L"Display Properties");
    // A window that was already disabled is not remembered, and so not enabled at the end.
    if (displaySettings && IsWindowEnabled(displaySettings)) {
      EnableWindow(displaySettings, FALSE);
      disabledDisplaySettings_ = displaySettings;
    }
  }
}

void ScreenSaverProtocol::ChangePassword(HWND parent) {
  using PwdChangePasswordFn = DWORD(WINAPI*)(LPCSTR, HWND, DWORD, void*);
  // Looked up at run time: without the library or the function, nothing happens.
  HMODULE mpr = LoadLibraryW(L"mpr.dll");
  if (!mpr) return;
  auto change = reinterpret_cast<PwdChangePasswordFn>(
      reinterpret_cast<void*>(GetProcAddress(mpr, "PwdChangePasswordA")));
  if (change) change("SCRSAVE", parent, 0, nullptr);
  FreeLibrary(mpr);
}

bool ScreenSaverProtocol::VerifyPassword(HWND) { return true; }

bool ScreenSaverProtocol::SwallowsMessage(UINT msg, WPARAM wp) const {
  // The system uses the low four bits of wParam itself, so they are masked off before comparing.
  return fullScreen_ && msg == WM_SYSCOMMAND && (wp & 0xFFF0) == SC_SCREENSAVE;
}

}  // namespace gd
