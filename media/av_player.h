// A file played through Media Foundation for the thread that makes the player
// (a window's thread): the playback engine on its worker, and everything it
// reports brought back to this thread through a message window. Sound goes to
// the system's wave output; frames come to the `frame` handler at the size
// asked for. Windows only.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "media/mf_source.h"
#include "media/playback_engine.h"
#include "winui/message_window.h"

namespace gd {

class AvPlayer {
 public:
  // Each runs on the player's thread, never inside a call of the player's own.
  struct Handlers {
    std::function<void(const MediaInfo& info)> opened;
    std::function<void()> failed;  // the file cannot be played: nothing more comes
    std::function<void(const Bitmap32& frame)> frame;
    std::function<void()> ended;
  };

  AvPlayer();
  ~AvPlayer();
  AvPlayer(const AvPlayer&) = delete;
  AvPlayer& operator=(const AvPlayer&) = delete;

  void SetHandlers(Handlers handlers) { handlers_ = std::move(handlers); }
  // Closes what was open and starts opening `path`; `opened` or `failed` follows.
  void Open(const std::filesystem::path& path, const MediaSourceOptions& options);
  // Stops, releases the file and reports nothing more of it.
  void Close();
  bool IsOpen() const { return engine_ != nullptr; }

  // Once opened: frames are made at this size; the first one follows at once.
  void SetOutputSize(int width, int height);
  void Play();
  void Pause();
  void Rewind();
  // The engine's counts, with the time the `frame` handler took.
  PlaybackStats Stats();

 private:
  std::optional<LRESULT> OnMessage(UINT msg, WPARAM wp);

  Handlers handlers_;
  std::unique_ptr<PlaybackEngine> engine_;
  std::shared_ptr<std::atomic<bool>> posted_;  // a message is on its way
  WPARAM generation_ = 0;                      // which Open a message belongs to
  Bitmap32 frame_;
  double drawingMs_ = 0;
  win::MessageWindow window_;
};

}  // namespace gd
