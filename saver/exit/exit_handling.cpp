// How a running screensaver ends: the input handler that decides it, the
// finishing sequence, the close with its exit address and exit banner, and the
// F1 and F2 keys.
#include <windows.h>

#include <algorithm>
#include <filesystem>

#include "draw/bmp_encode.h"
#include "draw/win/gdi_text.h"
#include "draw/win/system_info.h"
#include "media/picture_decoder.h"
#include "package/ascii_case.h"
#include "package/binary_file.h"
#include "saver/exit/exit_window.h"
#include "saver/exit/open_address.h"
#include "saver/window/presentation_panel.h"
#include "saver/window/ss_window.h"
#include "saver/app/temp_folder.h"
#include "saver/exit/web_address.h"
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
// Below the roaming application-data folder; named like the settings key.
constexpr wchar_t kOwnAppDataFolder[] = L"Glimmerdeck";

std::string InformationPageAddress() {
  wchar_t text[512] = {};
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

void SetDesktopString(HKEY key, const wchar_t* name, const std::wstring& value) {
  RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                 static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

}  // namespace

bool ScreensaverWindow::PreTranslateMessage(const MSG& msg) { return hookInstalled_ && DeactivateScrSaver(msg); }

bool ScreensaverWindow::DeactivateScrSaver(const MSG& m) {
  if (InputSuspended) return false;
  bool exit = false;
  if (m.message == WM_MOUSEMOVE) {
    POINT p;
    GetCursorPos(&p);
    const bool moved = std::abs(p.x - mouseReference_.x) > kMouseMoveThreshold ||
                       std::abs(p.y - mouseReference_.y) > kMouseMoveThreshold;
    if (moved && PresentationMode && PresPanel) {
      mouseReference_ = p;
      PresPanel->Show(true);
      SetTimer(Handle(), kPanelHideTimerId, kPanelHideMs, nullptr);
      cursorShown_ = true;
      SetCursor(LoadCursor(nullptr, IDC_ARROW));
    }
    if (!settings_.ExitMouseMove) {
      if (moved) {
        cursorShown_ = true;
        SetCursor(LoadCursor(nullptr, IDC_ARROW));
      }
    } else {
      exit = moved;
    }
  } else {
    if (PresentationMode && m.message == WM_LBUTTONDOWN && PresPanel) {
      POINT p;
      GetCursorPos(&p);
      if (!PresPanel->Visible() || !PresPanel->Contains(p)) ActNextExecute();
    }
    exit = (IsKeyMessage(m.message) && settings_.ExitKeyboard) ||
           (IsButtonMessage(m.message) && settings_.ExitMouseButton) ||
           (settings_.ExitESC && m.message == WM_KEYDOWN && m.wParam == VK_ESCAPE);
  }
  if (exit && m.message == WM_KEYDOWN && m.wParam == VK_F1) exitAddress_ = InformationPageAddress();
  if (exit && m.message == WM_KEYDOWN && m.wParam == VK_F2 && settings_.AllowSetWallpaper) {
    exit = false;
    SetCurrentImageAsWallpaper();
  }
  FinishScreenSaver(exit);
  return exit;
}

void ScreensaverWindow::FinishScreenSaver(bool finish) {
  if (finish && !TransitionBusy) {
    // Suspend: no input and no step while the system may ask for the password.
    InputSuspended = true;
    const bool timerWasOn = timerOn_;
    ArmTimer(false, timerInterval_);
    if (!ScreenSaver->VerifyPassword(Handle())) finish = false;
    if (timerWasOn) ArmTimer(true, timerInterval_);
    InputSuspended = false;
  }
  if (!finish) return;
  // The show is over for the user at once, even if closing a sound device is slow.
  if (!TransitionBusy) ShowWindow(Handle(), SW_HIDE);
  StopAllMedia();
  if (!TransitionBusy) {
    SendMessageW(Handle(), WM_CLOSE, 0, 0);
  } else {
    // The worker stops at once without its final frame; its end notification
    // comes back here to close.
    StopTransition = true;
    NoFinalFrame = true;
  }
}

void ScreensaverWindow::FormClose() {
  if (closing_) return;  // runs once
  closing_ = true;
  StopTransition = true;
  StopSlideshow();
  ShowWindow(Handle(), SW_HIDE);
  if (secondMonitor_) ShowWindow(secondMonitor_->Handle(), SW_HIDE);
  cursorShown_ = true;
  DeleteFileW(WideFromUtf8(TempFolder() + "SSDATA.DAT").c_str());
  ScreenSaver.reset();  // restores system keys and the cursor
  hookInstalled_ = false;

  if (!PreviewMode) {
    StopAllMedia();
    const std::string address =
        exitAddress_.empty() && package_ ? package_->Texts().texts[PackageTexts::kExitLink] : exitAddress_;
    OpenWebAddress(WebAddress(address));
  }
  Background = Bitmap32();
  ItemPicture = Bitmap32();
  ItemMask = Bitmap32();
  BackgroundPicture.reset();
  Logo.reset();
  secondMonitor_.reset();
  if (!PreviewMode && !TransitionBusy) DisplayExitBanner();
}

void ScreensaverWindow::DisplayExitBanner() {
  if (exitWindowShown_ || !package_) return;
  exitWindowShown_ = true;
  const PackageTrailer& info = package_->Info();
  if (info.exitBannerStoredSize <= 0) return;
  const std::string file = tempFolder_ + "SSEB" + info.exitBannerExtension;  // kept for the next start
  ExtractBlock(programPath_, PathFromUtf8(file), true, info.exitBannerUnpackedSize, info.exitBannerStoredSize,
               package_->BlockStart(PackageBlock::kExitBanner));
  Bitmap32 banner;
  if (!DecodePicture(file, banner) || banner.Empty()) return;
  banner.SetAlpha(255);
  ExitWindow window;
  window.ShowModal(banner, WebAddress(package_->Texts().texts[PackageTexts::kExitBannerLink]));
}

void ScreensaverWindow::SetCurrentImageAsWallpaper() {
  const auto& items = package_->Items();
  if (CurrentItem < 0 || CurrentItem >= static_cast<int>(items.size())) return;
  LabelStyle notice;
  notice.text = "Setting this picture as wallpaper";
  notice.font_name = "MS Sans Serif";
  notice.font_size = 8;
  notice.position = 0;
  notice.spacing_x = 100;
  notice.spacing_y = 200;
  notice.transparent = true;
  DrawLabel(Image32, notice, false);
  InvalidateRect(Handle(), nullptr, FALSE);
  UpdateWindow(Handle());

  const ItemEntry& item = items[static_cast<size_t>(CurrentItem)];
  const std::string extension = item.extension.substr(0, 5);
  const std::string file = tempFolder_ + "SSWIMG" + extension;
  ExtractBlock(programPath_, PathFromUtf8(file), item.storedSize > 0, item.unpackedSize, item.storedSize,
               package_->ItemOffset(item));
  // The Windows folder is closed to normal users; their own application data is not.
  std::error_code ec;
  const std::filesystem::path folder = GetAppDataFolder() / kOwnAppDataFolder;
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path target = folder / L"Screen Saver Wallpaper.bmp";
  const std::string lower = LowerAscii(extension);
  bool written = false;
  if (lower != ".bmp") {
    Bitmap32 picture;
    if (DecodePicture(file, picture)) {
      OutputFile out = OutputFile::Create(target);
      written = out.Write(EncodeBmp24(picture));
      written = out.Close() && written;
    }
  } else {
    written = CopyFileW(WideFromUtf8(file).c_str(), target.c_str(), FALSE) != 0;
  }
  DeleteFileW(WideFromUtf8(file).c_str());
  if (!written) {
    // The generic error report; the screensaver keeps running.
    const std::wstring text = L"Cannot create the file " + target.native() + L".";
    MessageBoxW(Handle(), text.c_str(), name_.c_str(), MB_OK | MB_ICONERROR);
    return;
  }
  HKEY desktop = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0, KEY_WRITE, nullptr, &desktop,
                      nullptr) == ERROR_SUCCESS) {
    SetDesktopString(desktop, L"Wallpaper", target.native());
    SetDesktopString(desktop, L"TileWallpaper", L"0");
    SetDesktopString(desktop, L"WallpaperStyle", settings_.StretchMode == 1 ? L"2" : L"0");
    SetDesktopString(desktop, L"WallpaperOriginX", L"0");
    SetDesktopString(desktop, L"WallpaperOriginY", L"0");
    RegCloseKey(desktop);
  }
  // Handing over the path (not null, which means "the default wallpaper") makes the
  // desktop show it now; the style comes from the values just written.
  std::wstring wallpaper = target.native();
  SystemParametersInfoW(SPI_SETDESKWALLPAPER, 0, wallpaper.data(), SPIF_SENDWININICHANGE);
}

}  // namespace gd
