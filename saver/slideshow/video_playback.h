// Video items: played by the media player into a panel of the main window while
// the slideshow's step timer stands still; the end of playback is reported to the
// slideshow, or a lone video starts over.
#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "media/media_player.h"
#include "saver/window/screen_surface.h"
#include "saver/window/show_context.h"

namespace gd {

class VideoPlayback {
 public:
  VideoPlayback(ShowContext& show, std::function<void()> onEnded);

  // Plays the unpacked video `file` on screen `on`, laid out by size-and-position
  // `code` at that screen's size; false when it cannot be played here.
  bool Play(const std::filesystem::path& file, int code, const ScreenSurface& on);
  bool Playing() const { return playing_; }
  // Closes the player without notification and deletes the video's file.
  void Close();

 private:
  void OnPlayerDone(bool success);
  void DeleteVideoFile();

  ShowContext& show_;
  std::function<void()> onEnded_;
  std::unique_ptr<MediaPlayer> player_;
  HWND panel_ = nullptr;  // a child of the screen's window, destroyed with it
  std::filesystem::path file_;
  bool playing_ = false;
};

}  // namespace gd
