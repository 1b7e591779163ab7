/*
 * Brings a playback engine's reports to the thread that owns the player. The engine's `changed`
 * hook posts a message to the player's window, and OnMessage then collects the waiting events and
 * the frame and calls the handlers. Open and Close both raise generation_, so a message from an
 * earlier file is recognised by its number and dropped.
 */
#include "media/av_player.h"

#include <chrono>

#include "media/wave_output.h"

namespace gd {

namespace {

constexpr UINT kEngineChanged = WM_APP + 40;

// Media Foundation and COM for the engine's worker, from its first call to its last.
thread_local std::unique_ptr<MediaFoundationScope> tMediaFoundation;

// MediaTime counts units of 100 ns: 1,000,000 ns give 10,000. The steady clock does not jump when
// the system time is changed.
MediaTime SteadyNow() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
             .count() /
         100;
}

double MillisecondsSince(const LARGE_INTEGER& start) {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return 1000.0 * static_cast<double>(now.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

}  // namespace

AvPlayer::AvPlayer() : window_([this](UINT msg, WPARAM wp, LPARAM) { return OnMessage(msg, wp); }) {}

AvPlayer::~AvPlayer() { Close(); }

void AvPlayer::Open(const std::filesystem::path& path, const MediaSourceOptions& options) {
  Close();
  // A new flag for each Open: a late worker of the previous file still holds the old one and
  // cannot hold back this file's messages.
  posted_ = std::make_shared<std::atomic<bool>>(false);
  const WPARAM generation = ++generation_;
  PlaybackEngine::Hooks hooks;
  hooks.open = [path, options] { return OpenMediaFoundationSource(path, options); };
  hooks.makeOutput = [] { return std::make_unique<WaveOutput>(); };
  // The worker may outlive this player (see PlaybackEngine): it keeps only copies.
  hooks.changed = [window = window_.Handle(), posted = posted_, generation] {
    // exchange returns the old value, so many changes in a row post a single message until
    // OnMessage clears the flag.
    if (!posted->exchange(true)) PostMessageW(window, kEngineChanged, generation, 0);
  };
  hooks.wall = SteadyNow;
  // COM is initialised per thread, so the scope is made and released on the worker itself, through
  // its thread_local pointer.
  hooks.threadStarted = [] { tMediaFoundation = std::make_unique<MediaFoundationScope>(); };
  hooks.threadEnding = [] { tMediaFoundation.reset(); };
  engine_ = std::make_unique<PlaybackEngine>(std::move(hooks));
}

void AvPlayer::Close() {
  ++generation_;  // whatever is still on its way is not ours any more
  engine_.reset();
  posted_.reset();
  drawingMs_ = 0;
}

void AvPlayer::SetOutputSize(int width, int height) {
  if (engine_) engine_->SetOutputSize(width, height);
}

void AvPlayer::Play() {
  if (engine_) engine_->Play();
}

void AvPlayer::Pause() {
  if (engine_) engine_->Pause();
}

void AvPlayer::Rewind() {
  if (engine_) engine_->Rewind();
}

PlaybackStats AvPlayer::Stats() {
  PlaybackStats stats = engine_ ? engine_->Stats() : PlaybackStats{};
  stats.drawingMs = drawingMs_;
  return stats;
}

std::optional<LRESULT> AvPlayer::OnMessage(UINT msg, WPARAM wp) {
  if (msg != kEngineChanged) return std::nullopt;
  if (wp != generation_ || !engine_) return 0;
  // Cleared before anything is taken: a change that comes during the collecting posts a new
  // message. Cleared afterwards, that change could go unnoticed.
  posted_->store(false);
  const WPARAM generation = generation_;
  // A handler may close or reopen the player: stop as soon as this file is not the one open.
  for (PlaybackEngine::Event event : engine_->TakeEvents()) {
    switch (event) {
      case PlaybackEngine::Event::kOpened:
        if (handlers_.opened) {
          if (const std::optional<MediaInfo> info = engine_->Info()) handlers_.opened(*info);
        }
        break;
      case PlaybackEngine::Event::kFailed:
        if (handlers_.failed) handlers_.failed();
        break;
      case PlaybackEngine::Event::kEnded:
        if (handlers_.ended) handlers_.ended();
        break;
    }
    if (generation != generation_ || !engine_) return 0;
  }
  if (engine_->TakeFrame(frame_) && handlers_.frame) {
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    handlers_.frame(frame_);
    // Adds up over all frames of the open file; Close sets it back to zero.
    drawingMs_ += MillisecondsSince(start);
  }
  return 0;
}

}  // namespace gd
