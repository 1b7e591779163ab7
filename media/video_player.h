// A video for a window to show. Media Foundation decodes it on a worker and the
// caller draws the frames it is handed, at the size of the rectangle it places
// the video in. AVI files whose codec Media Foundation lacks fall back to the
// system's media control interface, which draws into a child window of its own
// at that rectangle (no frames come then). Anything else that cannot be decoded
// is reported as failed, once. Windows only; used on one thread.
#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "draw/rect.h"
#include "media/av_player.h"
#include "media/mci_device.h"

namespace gd {

class VideoPlayer {
 public:
  // On the player's thread, never inside a call of the player's own.
  struct Handlers {
    // The video's own size and length (0 when unknown): now Place it.
    std::function<void(int width, int height, MediaTime duration)> opened;
    std::function<void()> failed;
    // A frame at the placed rectangle's size: the first right after Place, the
    // others while playing, each when its time has come.
    std::function<void(const Bitmap32& frame)> frame;
    std::function<void()> ended;
  };

  explicit VideoPlayer(Handlers handlers);
  ~VideoPlayer();
  VideoPlayer(const VideoPlayer&) = delete;
  VideoPlayer& operator=(const VideoPlayer&) = delete;

  // Closes what was open and starts opening `path`. `window` is where a
  // fallback draws: its child window is placed in `window`'s client area.
  void Open(const std::filesystem::path& path, bool sound, HWND window);
  void Place(const Rect& rect);
  // True when the fallback draws the video itself (its window shows from Play).
  bool DrawsItself() const { return mci_ && mci_->IsOpen(); }
  void Play();
  void Pause();
  void Rewind();
  // Stops and releases the file at once; nothing more is reported.
  void Close();
  bool IsOpen() const { return av_.IsOpen() || DrawsItself(); }
  PlaybackStats Stats() { return av_.Stats(); }

 private:
  void Fallback();

  Handlers handlers_;
  AvPlayer av_;
  std::unique_ptr<MciDevice> mci_;
  std::filesystem::path path_;
  bool sound_ = true;
  HWND window_ = nullptr;
  HWND panel_ = nullptr;  // the fallback's child window
};

// True for a file the fallback may play: an AVI.
bool MayFallBackToMci(const std::wstring& path);

}  // namespace gd
