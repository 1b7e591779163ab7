/*
 * Plays 16-bit PCM through winmm and tells how much of it has been heard. After a successful Open,
 * Write queues blocks, which stay in blocks_, oldest first, until the device marks them done.
 * Heard and Queued turn the device's byte position and written_ into media time. The device is
 * opened without a callback, so finished blocks are noticed only when Write, Heard or Reset calls
 * CollectPlayed.
 */
#include "media/wave_output.h"

#include <algorithm>

namespace gd {

WaveOutput::~WaveOutput() {
  if (!device_) return;
  waveOutReset(device_);
  // The reset above has ended playback of every block; each header must be unprepared before its
  // memory goes and the device closes.
  for (auto& block : blocks_) waveOutUnprepareHeader(device_, &block->header, sizeof(WAVEHDR));
  waveOutClose(device_);
}

bool WaveOutput::Open(const AudioFormat& format) {
  WAVEFORMATEX wave{};
  wave.wFormatTag = WAVE_FORMAT_PCM;
  wave.nChannels = static_cast<WORD>(format.channels);
  wave.nSamplesPerSec = static_cast<DWORD>(format.sampleRate);
  wave.wBitsPerSample = 16;
  wave.nBlockAlign = static_cast<WORD>(format.channels * 2);
  wave.nAvgBytesPerSec = wave.nSamplesPerSec * wave.nBlockAlign;
  if (waveOutOpen(&device_, WAVE_MAPPER, &wave, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
    device_ = nullptr;
    return false;
  }
  // Stereo at 44100 Hz has 4 bytes a frame, so 176400 bytes a second.
  bytesPerSecond_ = static_cast<int>(wave.nAvgBytesPerSec);
  blockAlign_ = wave.nBlockAlign;
  return true;
}

MediaTime WaveOutput::TimeOf(uint64_t bytes) const {
  return bytesPerSecond_ > 0 ? static_cast<MediaTime>(bytes * kMediaTicksPerSecond / bytesPerSecond_) : 0;
}

void WaveOutput::Write(std::vector<uint8_t> pcm) {
  if (!device_ || pcm.empty()) return;
  CollectPlayed();
  auto block = std::make_unique<Block>();
  // The bytes move in before lpData is taken. The block lives on the heap, so header and samples
  // keep their addresses while the device uses them.
  block->bytes = std::move(pcm);
  block->header.lpData = reinterpret_cast<LPSTR>(block->bytes.data());
  block->header.dwBufferLength = static_cast<DWORD>(block->bytes.size());
  if (waveOutPrepareHeader(device_, &block->header, sizeof(WAVEHDR)) != MMSYSERR_NOERROR) return;
  if (waveOutWrite(device_, &block->header, sizeof(WAVEHDR)) != MMSYSERR_NOERROR) {
    // The block is freed on return and written_ stays as it was, so refused sound never counts as
    // queued.
    waveOutUnprepareHeader(device_, &block->header, sizeof(WAVEHDR));
    return;
  }
  written_ += block->bytes.size();
  blocks_.push_back(std::move(block));
}

void WaveOutput::CollectPlayed() {
  while (!blocks_.empty() && (blocks_.front()->header.dwFlags & WHDR_DONE)) {
    waveOutUnprepareHeader(device_, &blocks_.front()->header, sizeof(WAVEHDR));
    blocks_.pop_front();
  }
}

MediaTime WaveOutput::Heard() {
  if (!device_) return 0;
  CollectPlayed();
  MMTIME position{};
  position.wType = TIME_BYTES;
  // The device may answer in another unit than the one asked for, and then changes wType.
  if (waveOutGetPosition(device_, &position, sizeof position) != MMSYSERR_NOERROR || position.wType != TIME_BYTES) {
    return 0;
  }
  // Everything is heard once the device has handed every block back.
  if (blocks_.empty()) return TimeOf(written_);
  return TimeOf(std::min<uint64_t>(position.u.cb, written_));
}

MediaTime WaveOutput::Queued() { return TimeOf(written_) - Heard(); }

void WaveOutput::Pause() {
  if (device_ && !paused_) waveOutPause(device_);
  paused_ = true;
}

void WaveOutput::Resume() {
  if (device_ && paused_) waveOutRestart(device_);
  paused_ = false;
}

void WaveOutput::Reset() {
  if (!device_) return;
  waveOutReset(device_);  // hands every block back and sets the position to 0
  CollectPlayed();
  written_ = 0;
  // The reset also ends the device's pause; pausing again keeps later blocks silent until Resume.
  if (paused_) waveOutPause(device_);
}

}  // namespace gd
