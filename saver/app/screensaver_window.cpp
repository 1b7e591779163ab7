/*
 * Runs one main window as a preview, a full-screen show or a settings box. Start picks the mode,
 * creates the window and builds the parts that mode needs; the others stay null, which is why the
 * handlers test for them. The package, settings and title gather in show_, which the music,
 * slideshow and exit sequence are built on. Input goes to the exit sequence before dispatch, and
 * window messages pass the protocol before the handlers here. Destroying the window restores the
 * system state and ends the message loop.
 */
#include "saver/app/screensaver_window.h"

#include <shellapi.h>

#include "media/picture_decoder.h"
#include "package/utf8_text.h"
#include "saver/app/damaged_package.h"
#include "saver/app/screensaver_protocol.h"
#include "saver/window/temp_folder.h"
#include "saver/dialogs/config_dialog.h"
#include "saver/exit/exit_sequence.h"
#include "saver/music/music_playback.h"
#include "saver/settings/registry_store.h"
#include "package/code_page_text.h"
#include "saver/slideshow/slideshow.h"
#include "saver/window/monitor_window.h"
#include "saver/window/timer_ids.h"
#include "winui/bitmap_paint.h"

namespace gd {

namespace {

constexpr wchar_t kMainClass[] = L"TSSWindow";
constexpr wchar_t kAppClass[] = L"GlimmerdeckSaverApp";
constexpr int kHotKeyPrintScreen = 1;
constexpr int kHotKeyCtrlAltPrintScreen = 2;

// The hidden top-level window that owns the main window: with the tool-window
// style it keeps the program off the taskbar.
HWND CreateAppWindow() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSW wc{};
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = instance;
  wc.lpszClassName = kAppClass;
  RegisterClassW(&wc);
  return CreateWindowExW(WS_EX_TOOLWINDOW, kAppClass, L"Screen Saver", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                         instance, nullptr);
}

// The result is ignored: with no such file, the call just fails.
void DeleteSessionDataFile() { DeleteFileW((TempFolder() / "SSDATA.DAT").c_str()); }

}  // namespace

ScreensaverWindow::ScreensaverWindow(RunRequest request, std::filesystem::path programPath, StartupClock clock)
    : request_(request), clock_(clock) {
  show_.programPath = std::move(programPath);
}

// Takes things down in reverse order of use: the exit sequence was built on the slideshow, the
// slideshow on the screens, and the hidden window owns the main one.
ScreensaverWindow::~ScreensaverWindow() {
  exit_.reset();
  slideshow_.reset();  // ends a running transition before the screens' canvases go
  screens_.CloseMonitors();
  if (appWindow_) DestroyWindow(appWindow_);
}

// The preview lives as a child in another program's window and gets no hidden owner, so appWindow_
// stays null. The other modes start as a popup of the settings box's size, which the protocol
// later resizes.
bool ScreensaverWindow::CreateMainWindow() {
  if (mode_ == ShowMode::kPreview) {
    return Create(kMainClass, 0, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, L"Screen Saver", 0, 0, kPreviewWidth,
                  kPreviewHeight, reinterpret_cast<HWND>(request_.window));
  }
  appWindow_ = CreateAppWindow();
  return Create(kMainClass, 0, WS_POPUP | WS_CLIPCHILDREN, L"Screen Saver", 0, 0, kCfgBoxWidth, kCfgBoxHeight,
                appWindow_);
}

// False makes the program end with code 1. That covers the password mode too, which has done its
// work by then and needs no window of its own.
bool ScreensaverWindow::Start() {
  protocol_ = std::make_unique<ScreenSaverProtocol>();
  switch (request_.mode) {
    case RunMode::kPasswordSetting:
      ScreenSaverProtocol::ChangePassword(reinterpret_cast<HWND>(request_.window));
      return false;
    case RunMode::kPreview:
      // Without a live window to live in there is nothing to show.
      if (!IsWindow(reinterpret_cast<HWND>(request_.window))) return false;
      mode_ = ShowMode::kPreview;
      break;
    case RunMode::kPresentation:
      mode_ = ShowMode::kPresentation;
      break;
    case RunMode::kScreensaver:
      mode_ = ShowMode::kScreensaver;
      break;
    case RunMode::kConfiguration:
      mode_ = ShowMode::kConfiguration;
      break;
  }
  // mode_ has to be set by now, because it decides the window's style and what a paint shows.
  if (!CreateMainWindow()) return false;

  // The full-screen show covers every monitor; the main window the primary.
  const std::vector<Rect> areas =
      FillsScreen() ? SystemScreenAreas()
                    : std::vector<Rect>{Rect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}};
  // The first area is taken as the primary monitor, so the list must not be empty; SetUpMonitors
  // leaves this entry out for the same reason.
  const Rect& primary = areas.front();
  if (FillsScreen()) protocol_->StartFullScreen(Handle(), RECT{primary.left, primary.top, primary.right, primary.bottom});
  screens_.SetMain(Handle(), primary, appWindow_);

  // The preview loads from the program file through its own object; ReadPackage is not called and
  // show_.package stays null.
  if (mode_ == ShowMode::kPreview) {
    preview_.Load(show_.programPath);
  } else if (FillsScreen()) {
    if (!StartFullScreenShow(areas)) return false;
  } else if (!StartConfiguration()) {
    return false;
  }

  hotKeysRegistered_ = RegisterHotKey(Handle(), kHotKeyPrintScreen, 0, VK_SNAPSHOT) &&
                       RegisterHotKey(Handle(), kHotKeyCtrlAltPrintScreen, MOD_CONTROL | MOD_ALT, VK_SNAPSHOT);

  screens_.ShowMonitors();
  ShowWindow(Handle(), SW_SHOW);
  // A window appearing under a resting pointer can bring a mouse-move message, so the reference is
  // reset once the windows are up.
  if (exit_) exit_->ResetMouseReference();
  if (FillsScreen()) SetForegroundWindow(Handle());
  // Sends a pending WM_PAINT at once, so the first picture need not wait for the message loop.
  UpdateWindow(Handle());
  return true;
}

// The result is fixed at false, so callers can report and fail in one return statement. The
// package is dropped before the message box, which stays open until the user answers.
bool ScreensaverWindow::PackageDamaged() {
  show_.package.reset();
  ShowDamagedPackageMessage(L"Screen Saver");
  return false;
}

// Fills show_ in layers: the package's own settings first, then the user's stored ones over them.
// With no store the package's values stand; a store that cannot be applied counts as damage.
// `name` refers into the package, so it must not be used after the package is reset.
bool ScreensaverWindow::ReadPackage() {
  show_.package = PackageReader::Open(show_.programPath);
  if (!show_.package) return PackageDamaged();
  const std::string& name = show_.package->Texts().texts[PackageTexts::kTitle];
  show_.settings = SettingsFromPackage(show_.package->Info(), show_.package->Texts());
  if (const auto store = RegistryStore::Open(SettingsKeyPath(name))) {
    if (!ApplyStoredSettings(*store, show_.settings)) return PackageDamaged();
  }
  show_.title = WideFromCodePage(name);
  SetWindowTextW(Handle(), show_.title.c_str());
  if (appWindow_) SetWindowTextW(appWindow_, show_.title.c_str());
  return true;
}

// Builds the show from the bottom up, since each part is handed the ones before it: music,
// slideshow, exit sequence. Every early false leaves the parts built so far to the destructor.
bool ScreensaverWindow::StartFullScreenShow(const std::vector<Rect>& areas) {
  if (!ReadPackage()) return false;
  com_ = std::make_unique<win::ComScope>();
  show_.tempFolder = TempFolder();
  music_ = std::make_unique<MusicPlayback>(show_);
  // The callback looks up exit_ when it runs, and exit_ is still null here, so the slideshow must
  // not call it before the next statement is done.
  slideshow_ = std::make_unique<Slideshow>(Handle(), show_, screens_, *music_, [this] { exit_->RetryFinish(); });
  // The hooks also read the members at call time. The second one destroys the protocol, after
  // which the first lets the close go ahead without asking.
  exit_ = std::make_unique<ExitSequence>(
      Handle(), show_, screens_, *slideshow_,
      ExitHooks{[this] { return !protocol_ || protocol_->VerifyPassword(Handle()); },
                [this] { protocol_.reset(); },  // restores system keys and the cursor
                [this] { StopAllMedia(); }});
  SetUpMonitors(areas);
  if (!slideshow_->PrepareBackground()) return PackageDamaged();
  if (mode_ == ShowMode::kPresentation) {
    ApplyPresentationExitRule(show_.settings);
    // Ends the start without a message box: the package is readable but does not allow a
    // presentation.
    if (!show_.settings.presentation) return false;
    slideshow_->OpenPresentationPanel();
  }
  exit_->WatchInput();
  music_->Start();  // the playlist starts before the first item
  slideshow_->Start();
  return true;
}

bool ScreensaverWindow::StartConfiguration() {
  // The dialog shows the settings only.
  if (!ReadPackage()) return false;
  configDialog_ = std::make_unique<ConfigDialog>(
      ConfigDialog::Package{show_.settings, show_.package->Info(), show_.package->Texts(), show_.programPath});
  // Opened before the box is sized, because ClientHeight supplies the height for the call below.
  if (!configDialog_->Open(Handle())) return false;
  protocol_->ShowConfigBox(Handle(), kCfgBoxWidth, configDialog_->ClientHeight(),
                           request_.mode == RunMode::kConfiguration);
  return true;
}

// Counting starts at 1: area 0 belongs to the main window and went to SetMain.
void ScreensaverWindow::SetUpMonitors(const std::vector<Rect>& areas) {
  // Every monitor is covered, with two monitors turned off too: then the others
  // show the background.
  for (size_t i = 1; i < areas.size(); ++i) screens_.AddMonitor(areas[i]);
}

// True keeps the message from normal dispatch. Without an exit sequence, as in the preview and the
// settings box, nothing is held back.
bool ScreensaverWindow::PreTranslateMessage(const MSG& msg) { return exit_ && exit_->HandleInput(msg); }

// Quick: the finish calls it.
void ScreensaverWindow::StopAllMedia() {
  if (slideshow_) slideshow_->StopMedia();
  if (music_) music_->Stop();
}

// Replaces this run by a new one, started maximized and without arguments. The close is posted,
// not sent, so the window is destroyed only after the current handler has returned.
void ScreensaverWindow::OnMinimize() {
  if (!Shows()) return;
  ShowWindow(Handle(), SW_HIDE);
  ShellExecuteW(nullptr, nullptr, show_.programPath.c_str(), nullptr, nullptr, SW_SHOWMAXIMIZED);
  PostMessageW(Handle(), WM_CLOSE, 0, 0);
}

// Shared by WM_PAINT and the two print messages, so a printed window matches the one on screen.
// The settings box gets just the dialog colour, as its content is a window of its own.
void ScreensaverWindow::Paint(HDC dc) {
  RECT client;
  GetClientRect(Handle(), &client);
  if (mode_ == ShowMode::kPreview) {
    preview_.Paint(dc, client);
    return;
  }
  if (!Shows()) {
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    return;
  }
  win::PaintBitmap32(dc, 0, 0, screens_.Main().picture);
}

LRESULT ScreensaverWindow::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  // Comes first: returning 0 keeps the request from the default handling, which would start the
  // other screensaver.
  if (protocol_ && protocol_->SwallowsMessage(msg, wp)) return 0;
  switch (msg) {
    case WM_DISPLAYCHANGE:
      // A monitor came, went or changed: the show follows at its next step.
      if (slideshow_) slideshow_->MonitorsChanged();
      break;
    case WM_PRINTCLIENT:
      Paint(reinterpret_cast<HDC>(wp));
      return 0;
    case WM_PRINT:
      // Some systems' PrintWindow leaves PRF_CLIENT out; a printed window always
      // shows its picture.
      Window::WndProc(msg, wp, lp & ~static_cast<LPARAM>(PRF_CLIENT));
      // The base call above had the client bit cleared, so the picture is drawn here, over
      // whatever else was asked for.
      Paint(reinterpret_cast<HDC>(wp));
      return 0;
  }
  return Window::WndProc(msg, wp, lp);
}

void ScreensaverWindow::OnPaint(HDC dc, const PAINTSTRUCT&) {
  Paint(dc);
  // Reported after the drawing, so the time includes it, and once per run.
  if (FillsScreen() && !firstPaintReported_) {
    firstPaintReported_ = true;
    clock_.Report("first_paint");
  }
}

// A null cursor shows none. Returning true ends the handling, so no default arrow comes back while
// the show runs.
bool ScreensaverWindow::OnSetCursor(HWND under, int hitTest, UINT mouseMsg) {
  if (!FillsScreen()) return Window::OnSetCursor(under, hitTest, mouseMsg);
  SetCursor(exit_ && exit_->CursorShown() ? LoadCursor(nullptr, IDC_ARROW) : nullptr);
  return true;
}

// Timers with other ids go on to the base class.
void ScreensaverWindow::OnTimer(UINT_PTR id) {
  switch (id) {
    case kStepTimer:
      if (slideshow_) slideshow_->OnStepTimer();
      return;
    case kPanelHideTimer:
      if (exit_) exit_->OnPanelHideTimer();
      return;
    case kGifFrameTimer:
      if (slideshow_) slideshow_->OnGifFrameTimer();
      return;
  }
  Window::OnTimer(id);
}

void ScreensaverWindow::OnSysCommand(UINT command) {
  if (command == SC_MINIMIZE) {
    OnMinimize();
    // Outside a show OnMinimize has done nothing, so the command goes on to the normal handling.
    if (Shows()) return;
  }
  Window::OnSysCommand(command);
}

// Passes the keyboard on to the settings dialog, which fills this window.
void ScreensaverWindow::OnSetFocus(HWND previous) {
  if (!configDialog_ || !configDialog_->Handle()) return Window::OnSetFocus(previous);
  SetFocus(configDialog_->Handle());
}

// The exit sequence and the dialog hear of the close while the window still exists; DestroyWindow
// then leads to OnDestroy.
void ScreensaverWindow::OnClose() {
  if (exit_) exit_->Close();
  if (configDialog_) configDialog_->OnOwnerClose();
  DestroyWindow(Handle());
}

// The hot keys are released while the handle is still valid. The protocol may be gone already
// through the exit hook; resetting it again does nothing, so the system state is restored once.
void ScreensaverWindow::OnDestroy() {
  if (hotKeysRegistered_) {
    UnregisterHotKey(Handle(), kHotKeyPrintScreen);
    UnregisterHotKey(Handle(), kHotKeyCtrlAltPrintScreen);
  }
  DeleteSessionDataFile();
  protocol_.reset();  // restores system keys, cursor and the display settings window
  PostQuitMessage(0);
}

}  // namespace gd
