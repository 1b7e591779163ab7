#include "saver/slideshow/video_playback.h"

#include "package/utf8_text.h"
#include "saver/window/media_file.h"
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

VideoPlayback::VideoPlayback(ShowContext& show, std::function<void()> onEnded)
    : show_(show), onEnded_(std::move(onEnded)) {}

bool VideoPlayback::Play(const std::filesystem::path& file, int code, const ScreenSurface& on) {
  if (!player_) {
    player_ = std::make_unique<MediaPlayer>();
    player_->SetCompletionHandler([this](MediaPlayer&, bool success) { OnPlayerDone(success); });
  }
  // The panel lives in the window of the screen the video plays on; it went
  // with that window if the monitor did.
  if (panel_ && (!IsWindow(panel_) || GetParent(panel_) != on.window)) {
    if (IsWindow(panel_)) DestroyWindow(panel_);
    panel_ = nullptr;
  }
  if (!panel_) panel_ = CreatePanel(on.window);
  const int screenWidth = on.Width();
  const int screenHeight = on.Height();
  try {
    player_->SetNotify(false);
    player_->Close();
    player_->SetFileName(file.wstring());
    player_->Open();
    const SIZE natural = player_->NaturalSize();
    EnableWindow(panel_, FALSE);  // the panel takes no input
    const Rect panel =
        VideoPanelRect(code, screenWidth, screenHeight, natural.cx, natural.cy, show_.RandomSource());
    MoveWindow(panel_, panel.left, panel.top, panel.Width(), panel.Height(), FALSE);
    player_->SetDisplay(panel_);
    player_->SetDisplayRect(RECT{0, 0, panel.Width(), panel.Height()});
    if (show_.settings.muteVideo) {
      try {
        player_->MuteAudio();
      } catch (const MediaError&) {
        // Some devices refuse volume commands; the video still plays.
      }
    }
    // The play command itself asks for the end to be reported.
    player_->SetNotify(true);
    player_->Play();
    ShowWindow(panel_, SW_SHOWNA);
  } catch (const MediaError&) {
    // Not playable here (missing codec, no device): the step ends quietly.
    player_->SetNotify(false);
    player_->Close();
    return false;
  }
  playing_ = true;
  file_ = file;
  return true;
}

void VideoPlayback::OnPlayerDone(bool success) {
  if (!success || !player_) return;
  player_->SetNotify(false);
  if (!playing_) {
    player_->Close();
    return;
  }
  if (show_.package && show_.package->Items().size() == 1) {
    // A single video repeats for ever.
    try {
      player_->Rewind();
      player_->SetNotify(true);
      player_->Play();
    } catch (const MediaError&) {
      player_->SetNotify(false);
    }
    return;
  }
  // The taskbar may flash up while the video window closes: keep it hidden.
  HWND taskbar = FindWindowW(L"Shell_TrayWnd", nullptr);
  if (taskbar) ShowWindow(taskbar, SW_HIDE);
  player_->Close();
  if (taskbar) ShowWindow(taskbar, SW_SHOWNA);
  if (panel_ && IsWindow(panel_)) ShowWindow(panel_, SW_HIDE);
  DeleteVideoFile();
  onEnded_();
  playing_ = false;
}

void VideoPlayback::Close() {
  if (player_) {
    player_->SetNotify(false);
    player_->Close();
  }
  if (panel_ && IsWindow(panel_)) ShowWindow(panel_, SW_HIDE);
  DeleteVideoFile();
  playing_ = false;
}

void VideoPlayback::DeleteVideoFile() {
  if (!file_.empty()) DeleteMediaFile(file_);
  file_.clear();
}

}  // namespace gd
