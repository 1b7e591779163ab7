// The sound of a playing file through the system's wave output (winmm): the
// engine's sound device. Windows only; used by one thread.
#pragma once

#include <windows.h>
#include <mmsystem.h>

#include <deque>
#include <memory>
#include <vector>

#include "media/playback_engine.h"

namespace gd {

class WaveOutput final : public AudioOutput {
 public:
  WaveOutput() = default;
  ~WaveOutput() override;
  WaveOutput(const WaveOutput&) = delete;
  WaveOutput& operator=(const WaveOutput&) = delete;

  bool Open(const AudioFormat& format) override;
  void Write(std::vector<uint8_t> pcm) override;
  MediaTime Heard() override;
  MediaTime Queued() override;
  void Pause() override;
  void Resume() override;
  void Reset() override;

 private:
  struct Block {
    WAVEHDR header{};
    std::vector<uint8_t> bytes;
  };
  // Hands back the blocks the device has played.
  void CollectPlayed();
  MediaTime TimeOf(uint64_t bytes) const;

  HWAVEOUT device_ = nullptr;
  int bytesPerSecond_ = 0;
  int blockAlign_ = 0;
  uint64_t written_ = 0;  // bytes since the last Reset
  bool paused_ = false;
  std::deque<std::unique_ptr<Block>> blocks_;
};

}  // namespace gd
