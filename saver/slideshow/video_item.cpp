// Video items: played by the media player into a panel of the main window while
// the slideshow timer stands still; the end of playback starts the next step.
#include <windows.h>

#include "draw/placement.h"
#include "media/media_player.h"
#include "saver/window/monitor_window.h"
#include "saver/window/ss_window.h"
#include "saver/slideshow/video_layout.h"

namespace gd {

namespace {

constexpr wchar_t kPanelClass[] = L"GlimmerdeckVideoPanel";


// A plain black child window that the media player draws into.
HWND CreatePanel(HWND parent) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSW wc{};
  if (!GetClassInfoW(instance, kPanelClass, &wc)) {
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = instance;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    wc.lpszClassName = kPanelClass;
    RegisterClassW(&wc);
  }
  return CreateWindowExW(0, kPanelClass, L"", WS_CHILD | WS_CLIPCHILDREN, 0, 0, 0, 0, parent, nullptr, instance,
                         nullptr);
}

}  // namespace

bool ScreensaverWindow::StartVideoItem(int index, Bitmap32& composed, int code, const std::string& file) {
  // The background (with the logo) shows around the video.
  if (Logo) DrawPlaced(composed, *Logo, settings_.LogoPosition, settings_.LogoSpacingX, settings_.LogoSpacingY);
  if (secondMonitor_) {
    secondMonitor_->Surface() = composed;
    InvalidateRect(secondMonitor_->Handle(), nullptr, FALSE);
  }
  Image32 = composed;
  InvalidateRect(Handle(), nullptr, FALSE);

  if (!MPlay) {
    MPlay = std::make_unique<MediaPlayer>();
    MPlay->SetCompletionHandler([this](MediaPlayer&, bool success) { MPlayNotify(success); });
  }
  if (!PanelDisplay) PanelDisplay = CreatePanel(Handle());
  try {
    MPlay->SetNotify(false);
    MPlay->Close();
    MPlay->SetFileName(WideFromUtf8(file));
    MPlay->Open();
    const SIZE natural = MPlay->NaturalSize();
    EnableWindow(PanelDisplay, FALSE);  // the panel takes no input
    const Rect panel = VideoPanelRect(code, Image32.Width(), Image32.Height(), natural.cx, natural.cy,
                                      [this](int n) { return RandomBelow(n); });
    MoveWindow(PanelDisplay, panel.left, panel.top, panel.Width(), panel.Height(), FALSE);
    MPlay->SetDisplay(PanelDisplay);
    MPlay->SetDisplayRect(RECT{0, 0, panel.Width(), panel.Height()});
    if (settings_.MuteVideo) {
      try {
        MPlay->MuteAudio();
      } catch (const MediaError&) {
        // Some devices refuse volume commands; the video still plays.
      }
    }
    // The play command itself asks for the end to be reported.
    MPlay->SetNotify(true);
    MPlay->Play();
    ShowWindow(PanelDisplay, SW_SHOWNA);
  } catch (const MediaError&) {
    // Not playable here (missing codec, no device): the step ends quietly.
    MPlay->SetNotify(false);
    MPlay->Close();
    return false;
  }
  ArmTimer(false, timerInterval_);
  VideoPlaying = true;
  CurrentItem = -1;  // no still picture for the wallpaper command
  LastLoadedItem = index;
  settings_.DesktopStart = false;
  FirstFrameDirect = false;
  videoFile_ = file;
  return true;
}

void ScreensaverWindow::MPlayNotify(bool success) {
  if (!success || !MPlay) return;
  MPlay->SetNotify(false);
  if (!VideoPlaying) {
    MPlay->Close();
    return;
  }
  if (package_ && package_->Items().size() == 1) {
    // A single video repeats for ever.
    try {
      MPlay->Rewind();
      MPlay->SetNotify(true);
      MPlay->Play();
    } catch (const MediaError&) {
      MPlay->SetNotify(false);
    }
    return;
  }
  // The taskbar may flash up while the video window closes: keep it hidden.
  HWND taskbar = FindWindowW(L"Shell_TrayWnd", nullptr);
  if (taskbar) ShowWindow(taskbar, SW_HIDE);
  MPlay->Close();
  if (taskbar) ShowWindow(taskbar, SW_SHOWNA);
  if (PanelDisplay) ShowWindow(PanelDisplay, SW_HIDE);
  if (!videoFile_.empty()) DeleteMediaFile(videoFile_);
  videoFile_.clear();
  ArmTimer(true, 1);
  VideoPlaying = false;
}

void ScreensaverWindow::CloseVideo() {
  if (MPlay) {
    MPlay->SetNotify(false);
    MPlay->Close();
  }
  if (PanelDisplay) ShowWindow(PanelDisplay, SW_HIDE);
  if (!videoFile_.empty()) DeleteMediaFile(videoFile_);
  videoFile_.clear();
  VideoPlaying = false;
}

}  // namespace gd
