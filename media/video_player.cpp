/*
 * Plays a video through `av_` and turns to an MCI device when that fails or finds no picture. The
 * calls that steer playback ask `av_` first and the device second, so at most one of them is
 * driven at a time. On the MCI path Place has to come before Play, because Place creates the child
 * window that Play shows.
 */
#include "media/video_player.h"

namespace gd {

namespace {

constexpr wchar_t kPanelClass[] = L"GlimmerdeckVideoPanel";

// A plain black child window, taking no input, that MCI draws into.
HWND CreatePanel(HWND parent) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSW wc{};
  // The class is registered once per process; later panels find it here.
  if (!GetClassInfoW(instance, kPanelClass, &wc)) {
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = instance;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    wc.lpszClassName = kPanelClass;
    RegisterClassW(&wc);
  }
  // Created without WS_VISIBLE and with no size: Place gives it its rectangle and Play shows it.
  HWND panel = CreateWindowExW(0, kPanelClass, L"", WS_CHILD | WS_CLIPCHILDREN | WS_DISABLED, 0, 0, 0, 0, parent,
                               nullptr, instance, nullptr);
  return panel;
}

}  // namespace

bool MayFallBackToMci(const std::wstring& path) { return MciDeviceType(path) == L"avivideo"; }

VideoPlayer::VideoPlayer(Handlers handlers) : handlers_(std::move(handlers)) {
  av_.SetHandlers({
      .opened =
          [this](const MediaInfo& info) {
            if (!info.hasVideo) {  // sound alone, or a picture we cannot convert
              // Closed before the fallback starts, since Place and Play would otherwise find `av_`
              // open and never reach the device.
              av_.Close();
              Fallback();
              return;
            }
            if (handlers_.opened) handlers_.opened(info.width, info.height, info.duration);
          },
      .failed =
          [this] {
            av_.Close();
            Fallback();
          },
      .frame =
          [this](const Bitmap32& frame) {
            if (handlers_.frame) handlers_.frame(frame);
          },
      .ended =
          [this] {
            if (handlers_.ended) handlers_.ended();
          },
  });
}

VideoPlayer::~VideoPlayer() {
  Close();
  if (panel_) DestroyWindow(panel_);
}

void VideoPlayer::Open(const std::filesystem::path& path, bool sound, HWND window) {
  Close();
  path_ = path;
  sound_ = sound;
  window_ = window;
  av_.Open(path, MediaSourceOptions{.picture = true, .sound = sound});
}

// Ends in either `opened` or `failed`. The device is already open when `opened` runs, so a Place
// made from that handler finds DrawsItself() true. A file without a natural size counts as failed,
// and its device is closed again.
void VideoPlayer::Fallback() {
  if (MayFallBackToMci(path_.native()) && window_) {
    try {
      if (!mci_) {
        mci_ = std::make_unique<MciDevice>();
        mci_->SetCompletionHandler([this](bool success) {
          if (!success || !mci_) return;
          // Switched off before `ended` is reported: a handler that calls Play switches it on
          // again, and the reverse order would undo that.
          mci_->SetNotify(false);
          if (handlers_.ended) handlers_.ended();
        });
      }
      mci_->SetFileName(path_.native());
      mci_->Open();
      const SIZE natural = mci_->NaturalSize();
      if (natural.cx > 0 && natural.cy > 0) {
        if (handlers_.opened) handlers_.opened(natural.cx, natural.cy, 0);
        return;
      }
    } catch (const MediaError&) {
      // Not playable this way either.
    }
    if (mci_) mci_->Close();
  }
  if (handlers_.failed) handlers_.failed();
}

void VideoPlayer::Place(const Rect& rect) {
  if (av_.IsOpen()) {
    av_.SetOutputSize(rect.Width(), rect.Height());
    return;
  }
  if (!DrawsItself()) return;
  try {
    // A later Open may name another window; the panel is then made anew under it.
    if (panel_ && GetParent(panel_) != window_) {
      DestroyWindow(panel_);
      panel_ = nullptr;
    }
    if (!panel_) panel_ = CreatePanel(window_);
    // Below its siblings: a window's own buttons stay over the video.
    SetWindowPos(panel_, HWND_BOTTOM, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE);
    mci_->SetDisplay(panel_);
    // Relative to the panel, which already stands at the rectangle's corner.
    mci_->SetDisplayRect(RECT{0, 0, rect.Width(), rect.Height()});
    // Comes last, so a device that refuses to be muted already has its window and rectangle.
    if (!sound_) mci_->MuteAudio();
  } catch (const MediaError&) {
    // A device that refuses the window or the volume still plays.
  }
}

void VideoPlayer::Play() {
  if (av_.IsOpen()) {
    av_.Play();
    return;
  }
  if (!DrawsItself()) return;
  try {
    mci_->SetNotify(true);
    mci_->Play();
    if (panel_) ShowWindow(panel_, SW_SHOWNA);
  } catch (const MediaError&) {
    mci_->SetNotify(false);
  }
}

void VideoPlayer::Pause() {
  if (av_.IsOpen()) {
    av_.Pause();
    return;
  }
  if (!DrawsItself()) return;
  try {
    mci_->Pause();
  } catch (const MediaError&) {
  }
}

void VideoPlayer::Rewind() {
  if (av_.IsOpen()) {
    av_.Rewind();
    return;
  }
  if (!DrawsItself()) return;
  try {
    mci_->Rewind();
  } catch (const MediaError&) {
  }
}

void VideoPlayer::Close() {
  av_.Close();
  if (mci_) {
    // Notification goes off first, so that closing the device is not taken for the video's end.
    mci_->SetNotify(false);
    mci_->Close();
  }
  // Only hidden, so the next fallback can use it again; the destructor destroys it.
  if (panel_) ShowWindow(panel_, SW_HIDE);
}

}  // namespace gd
