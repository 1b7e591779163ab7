// Video items. Media Foundation decodes the item on a worker; its first frame,
// drawn over the item's background with the logo and the label, comes on screen
// like any item (at once or through the item's transition), and then each frame
// is drawn on that screen's own picture, in the rectangle the size-and-position
// code gives, while the step timer stands still. The end starts the next step,
// or a lone video starts over. An AVI whose codec only MCI has plays in MCI's
// own window at that rectangle; a file nothing can play ends the step quietly.
#pragma once

#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "draw/bitmap32.h"
#include "media/video_player.h"
#include "saver/window/screen_surface.h"
#include "saver/window/show_context.h"

namespace gd {

class VideoPlayback {
 public:
  struct Events {
    // Bring `composed` (the first frame in place, or the background alone when
    // MCI draws) on screen; Play once it is there.
    std::function<void(const Bitmap32& composed)> ready;
    // Nothing can play it: the step ends quietly.
    std::function<void()> failed;
    // Played to its end; a lone video starts over instead.
    std::function<void()> ended;
  };

  VideoPlayback(ShowContext& show, Screens& screens, Events events);
  ~VideoPlayback();
  VideoPlayback(const VideoPlayback&) = delete;
  VideoPlayback& operator=(const VideoPlayback&) = delete;

  // Opens the unpacked video `file` for screen `screen`, laid out by
  // size-and-position `code` at that screen's size over `base` (the item's
  // background, logo and label there).
  void Start(const std::filesystem::path& file, int code, Bitmap32 base, int screen);
  // After `ready`: the frames start.
  void Play();
  void Pause();
  // From Start until the video ends, fails or is closed.
  bool Active() const { return active_; }
  // Ready and waiting for Play.
  bool WaitingToPlay() const { return active_ && readyShown_ && !playing_; }
  // Closes the player without a report and deletes the video's file.
  void Close();

 private:
  void OnOpened(int width, int height);
  void OnFrame(const Bitmap32& frame);
  void OnEnded();
  void OnFailed();
  // One line of the player's counts to the file named by GD_VIDEO_LOG.
  void LogStats();

  ShowContext& show_;
  Screens& screens_;
  Events events_;
  VideoPlayer player_;
  std::filesystem::path file_;
  int code_ = 0;
  Bitmap32 base_;
  Rect rect_;
  int screen_ = 0;
  bool active_ = false;
  bool readyShown_ = false;
  bool playing_ = false;
  int loops_ = 0;
  FILE* log_ = nullptr;
};

}  // namespace gd
