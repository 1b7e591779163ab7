/*
 * Keeps the whole run in one window object: FormCreate turns the run request into the SaverActive,
 * PreviewMode and PresentationMode flags, and the later methods branch on these. For a show,
 * ReadData loads the package, the settings and the background and fills Image32, the surface that
 * Paint copies to the window. From then on WndProc drives the work, passing timer ticks to the
 * slideshow, panel and GIF methods. Closing a show runs FormClose, then DestroyWindow, whose
 * WM_DESTROY frees the hot keys and the protocol object and posts the quit message.
 */
#include "saver/window/ss_window.h"

#include <shellapi.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "media/picture_decoder.h"
#include "package/title_patch.h"
#include "draw/gradient.h"
#include "saver/app/damaged_package.h"
#include "saver/window/presentation_panel.h"
#include "saver/settings/registry_store.h"
#include "saver/app/temp_folder.h"
#include "package/code_page_text.h"
#include "trans/window_dispatcher.h"
#include "trans/canvas.h"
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

}  // namespace

ScreensaverWindow::ScreensaverWindow(RunRequest request, std::wstring programPath, StartupClock clock)
    : request_(request), programPath_(std::move(programPath)), clock_(clock) {}

// The slideshow stops before the panel and the second window go away. PrImage is a plain GDI
// handle, so it has to be deleted by hand.
ScreensaverWindow::~ScreensaverWindow() {
  StopSlideshow();
  PresPanel.reset();
  secondMonitor_.reset();
  if (PrImage) DeleteObject(PrImage);
  if (appWindow_) DestroyWindow(appWindow_);
}

bool ScreensaverWindow::CreateMainWindow() {
  if (PreviewMode) {
    return Create(kMainClass, 0, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, L"Screen Saver", 0, 0, kPreviewWidth,
                  kPreviewHeight, reinterpret_cast<HWND>(request_.window));
  }
  appWindow_ = CreateAppWindow();
  return Create(kMainClass, 0, WS_POPUP | WS_CLIPCHILDREN, L"Screen Saver", 0, 0, kCfgBoxWidth, kCfgBoxHeight,
                appWindow_);
}

// The flags must be set before CreateMainWindow, which reads PreviewMode. A preview sets
// SaverActive as well as PreviewMode, so SaverActive && !PreviewMode is the test for a show that
// fills the screen; configuration leaves all three false.
bool ScreensaverWindow::FormCreate() {
  ScreenSaver = std::make_unique<ScreenSaverProtocol>();
  switch (request_.mode) {
    case RunMode::kPasswordSetting:
      ScreenSaverProtocol::ChangePassword(reinterpret_cast<HWND>(request_.window));
      return false;
    case RunMode::kPreview:
      // Without a live window to live in there is nothing to show.
      if (!IsWindow(reinterpret_cast<HWND>(request_.window))) return false;
      PreviewMode = true;
      SaverActive = true;
      break;
    case RunMode::kPresentation:
      PresentationMode = true;
      SaverActive = true;
      break;
    case RunMode::kScreensaver:
      SaverActive = true;
      break;
    case RunMode::kConfiguration:
      break;
  }
  if (!CreateMainWindow()) return false;

  if (SaverActive && !PreviewMode) ScreenSaver->StartFullScreen(Handle());
  Image32.SetSize(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), MakePixel(0, 0, 0));

  if (PreviewMode) {
    FirstFrameDirect = true;
    LoadPreviewImage();
  } else if (SaverActive) {
    FirstFrameDirect = true;
    if (!ReadData(false)) return false;
    if (PresentationMode && !settings_.presentation) return false;
    if (PresentationMode) {
      PresPanel = std::make_unique<PresentationPanel>();
      // The callback keeps a pointer to this window, so the panel must not outlive it.
      PresPanel->Open(Handle(), Image32.Width(), Image32.Height(), [this](PresentationPanel::Command c) {
        switch (c) {
          case PresentationPanel::kPlay: ActPlayExecute(); break;
          case PresentationPanel::kPause: ActPauseExecute(); break;
          case PresentationPanel::kBack: ActBackExecute(); break;
          case PresentationPanel::kNext: ActNextExecute(); break;
          case PresentationPanel::kClose: ActCloseExecute(); break;
        }
      });
    }
    hookInstalled_ = true;
    SetUpSecondMonitor();
    StartSlideshow();
  } else {
    // Configuration: the dialog shows the settings only.
    if (!ReadData(true)) return false;
    configDialog_ = std::make_unique<ConfigDialog>(
        ConfigDialog::Package{settings_, package_->Info(), package_->Texts(), programPath_});
    if (!configDialog_->Open(Handle())) return false;
    ScreenSaver->ShowConfigBox(Handle(), kCfgBoxWidth, configDialog_->ClientHeight(),
                               request_.mode == RunMode::kConfiguration);
  }

  hotKeysRegistered_ = RegisterHotKey(Handle(), kHotKeyPrintScreen, 0, VK_SNAPSHOT) &&
                       RegisterHotKey(Handle(), kHotKeyCtrlAltPrintScreen, MOD_CONTROL | MOD_ALT, VK_SNAPSHOT);

  ShowWindow(Handle(), SW_SHOW);
  // Called after ShowWindow, so the recorded cursor position is the one at the moment the window
  // comes up and not the one at program start.
  FormShow();
  if (SaverActive && !PreviewMode) SetForegroundWindow(Handle());
  // UpdateWindow sends a pending WM_PAINT straight to the window procedure, so the first picture
  // is drawn before FormCreate returns and not when the message loop gets to it.
  UpdateWindow(Handle());
  return true;
}

// With settingsOnly it stops once the captions are set, so the configuration dialog opens without
// the background being loaded. Every failure goes through fail, which drops the package, shows the
// message and returns false.
bool ScreensaverWindow::ReadData(bool settingsOnly) {
  package_ = PackageReader::Open(programPath_);
  const auto fail = [this] {
    package_.reset();
    ShowDamagedPackageMessage(L"Screen Saver");
    return false;
  };
  if (!package_) return fail();

  const std::string& name = package_->Texts().texts[PackageTexts::kTitle];
  settings_ = SettingsFromPackage(package_->Info(), package_->Texts());
  if (const auto store = RegistryStore::Open(SettingsKeyPath(name))) {
    if (!ApplyStoredSettings(*store, settings_)) return fail();
  }
  name_ = WideFromCodePage(name);
  SetWindowTextW(Handle(), name_.c_str());
  if (appWindow_) SetWindowTextW(appWindow_, name_.c_str());
  if (settingsOnly) return true;

  // Random background colours and gradient are drawn once here, and again at
  // each step with RandomForEachImage.
  const auto random = [this](int n) { return RandomBelow(n); };
  if (settings_.RandomColor) {
    settings_.BgColor1 = static_cast<int32_t>(RandomColor(random));
    settings_.BgColor2 = static_cast<int32_t>(RandomColor(random));
  }
  if (settings_.RandomGradient) settings_.GradientNum = RandomGradientNum(random);
  if (!LoadBackgroundAndLogo()) return fail();
  Image32 = Background;
  if (PresentationMode) ApplyPresentationExitRule(settings_);
  return true;
}

// Opens the package on its own instead of through ReadData, so a package that cannot be opened
// gives a black preview and no message box in the display settings.
void ScreensaverWindow::LoadPreviewImage() {
  const auto package = PackageReader::Open(programPath_);
  if (!package || package->Info().previewSize <= 0) return;  // the window stays black
  const std::string file = TempFolder() + "SSIMG.BMP";
  ExtractBlock(programPath_, PathFromUtf8(file), false, package->Info().previewSize, 0,
               package->BlockStart(PackageBlock::kPreview));
  // Zero width and height without LR_DEFAULTSIZE keep the picture's own size. The leading :: is
  // needed because the class has its own LoadImage method, which could hide the Windows function.
  PrImage = static_cast<HBITMAP>(
      ::LoadImageW(nullptr, WideFromUtf8(file).c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
  DeleteFileW(WideFromUtf8(file).c_str());
}

void ScreensaverWindow::SetUpSecondMonitor() {
  const std::vector<RECT> monitors = MonitorRects();
  // Only the second rectangle is used: with three monitors, 3 > 1 holds and monitors[2] is left
  // alone.
  SecondMonitor = monitors.size() > 1 && !settings_.DisableTwoMonitors;
  if (!SecondMonitor) return;
  secondMonitor_ = std::make_unique<MonitorWindow>();
  // A second window that cannot be opened does not end the show, which goes on with the main
  // screen alone.
  if (!secondMonitor_->Open(monitors[1], appWindow_)) {
    secondMonitor_.reset();
    SecondMonitor = false;
    return;
  }
  secondMonitor_->Surface() = Background;
}

void ScreensaverWindow::FormShow() { GetCursorPos(&mouseReference_); }

void ScreensaverWindow::PresPanelHideTimerTimer() {
  // Windows timers repeat until killed, so this makes it fire once. When the cursor is over the
  // panel, the timer is already off and nothing here hides the panel later.
  KillTimer(Handle(), kPanelHideTimerId);
  POINT p;
  GetCursorPos(&p);
  if (PresPanel && PresPanel->Contains(p)) return;  // stays until the next movement
  if (PresPanel) PresPanel->Show(false);
  cursorShown_ = false;
  // Hides the cursor at once; cursorShown_ alone would take effect only at the next WM_SETCURSOR,
  // which comes with mouse movement.
  SetCursor(nullptr);
}

void ScreensaverWindow::FormDestroy() {
  if (hotKeysRegistered_) {
    UnregisterHotKey(Handle(), kHotKeyPrintScreen);
    UnregisterHotKey(Handle(), kHotKeyCtrlAltPrintScreen);
  }
  DeleteFileW(WideFromUtf8(TempFolder() + "SSDATA.DAT").c_str());
}

void ScreensaverWindow::ApplicationEventsMinimize() {
  if (!SaverActive) return;
  ShowWindow(Handle(), SW_HIDE);
  ShellExecuteW(nullptr, nullptr, programPath_.c_str(), nullptr, nullptr, SW_SHOWMAXIMIZED);
  PostMessageW(Handle(), WM_CLOSE, 0, 0);
}

void ScreensaverWindow::Paint(HDC dc) {
  RECT client;
  GetClientRect(Handle(), &client);
  if (PreviewMode) {
    // Remains as the whole preview when LoadPreviewImage got no picture.
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    if (!PrImage) return;
    BITMAP info{};
    GetObject(PrImage, sizeof info, &info);
    HDC source = CreateCompatibleDC(dc);
    {
      // The scope ends before DeleteDC, so the bitmap is out of the device context when that is
      // deleted.
      win::SelectObjectScope select(source, PrImage);
      SetStretchBltMode(dc, HALFTONE);
      // Fills the client area without keeping proportions: in a 152 x 112 preview a 304 x 224
      // picture is halved both ways, a 152 x 224 one only in height.
      StretchBlt(dc, 0, 0, client.right, client.bottom, source, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
    }
    DeleteDC(source);
    return;
  }
  if (!SaverActive) {
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    return;
  }
  win::PaintBitmap32(dc, 0, 0, Image32);
}

LRESULT ScreensaverWindow::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  // The pointer is empty after WM_DESTROY, yet messages such as WM_NCDESTROY still arrive, hence
  // the test.
  if (ScreenSaver && ScreenSaver->SwallowsMessage(msg, wp)) return 0;
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(Handle(), &ps);
      Paint(dc);
      EndPaint(Handle(), &ps);
      if (SaverActive && !PreviewMode && !firstPaintReported_) {
        firstPaintReported_ = true;
        clock_.Report("first_paint");
      }
      return 0;
    }
    case WM_PRINTCLIENT:
      Paint(reinterpret_cast<HDC>(wp));
      return 0;
    case WM_PRINT:
      // Some systems' PrintWindow leaves PRF_CLIENT out; a printed window always
      // shows its picture.
      Window::WndProc(msg, wp, lp & ~static_cast<LPARAM>(PRF_CLIENT));
      Paint(reinterpret_cast<HDC>(wp));
      return 0;
    case WM_ERASEBKGND:
      // Nonzero reports the background as erased, so Windows does not fill it before Paint and
      // cause flicker.
      return 1;
    case WM_SETCURSOR:
      if (SaverActive && !PreviewMode) {
        SetCursor(cursorShown_ ? LoadCursor(nullptr, IDC_ARROW) : nullptr);
        // TRUE ends the processing here; passing the message on would let the default handling
        // bring back the class cursor.
        return TRUE;
      }
      break;
    case WM_TIMER:
      if (wp == kStepTimerId) {
        TimerTimer();
        return 0;
      }
      if (wp == kPanelHideTimerId) {
        PresPanelHideTimerTimer();
        return 0;
      }
      if (wp == kGifTimerId) {
        GifTimerTimer();
        return 0;
      }
      break;
    case WM_SYSCOMMAND:
      // Windows uses the low four bits of the command itself, so they are masked off: 0xF022 &
      // 0xFFF0 gives 0xF020, which is SC_MINIMIZE.
      if ((wp & 0xFFF0) == SC_MINIMIZE) {
        ApplicationEventsMinimize();
        if (SaverActive) return 0;
      }
      break;
    case WM_SETFOCUS:
      if (configDialog_ && configDialog_->Handle()) {
        SetFocus(configDialog_->Handle());
        return 0;
      }
      break;
    case WM_CLOSE:
      if (SaverActive) FormClose();
      if (configDialog_) configDialog_->FormClose();
      DestroyWindow(Handle());
      return 0;
    case WM_DESTROY:
      FormDestroy();
      ScreenSaver.reset();  // restores system keys, cursor and the display settings window
      PostQuitMessage(0);
      return 0;
  }
  return Window::WndProc(msg, wp, lp);
}

}  // namespace gd
