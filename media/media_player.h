// One invisible player for sound: music, entering sounds and listening in the
// builder. MIDI plays through the system's media control interface (MCI);
// everything else through Media Foundation (MP3, WAV, WMA, M4A, AAC, FLAC and
// the sound of any video file). Opening fails at once only for a file that is
// missing or a device MCI refuses; a file Media Foundation cannot decode simply
// never plays and never reports an end. Windows only.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "media/mci_device.h"

namespace gd {

class AvPlayer;

class MediaPlayer {
 public:
  // Runs on the main thread when a notified playback ends; `success` means it
  // reached its end. Reported once per notified playback.
  using CompletionHandler = std::function<void(MediaPlayer& player, bool success)>;

  MediaPlayer();
  ~MediaPlayer();  // closes the file
  MediaPlayer(const MediaPlayer&) = delete;
  MediaPlayer& operator=(const MediaPlayer&) = delete;

  void SetFileName(const std::wstring& path) { fileName_ = path; }
  const std::wstring& FileName() const { return fileName_; }
  // Opens the file named last; throws MediaError when it cannot be opened.
  void Open();
  // Starts playback without blocking; with notify on, its end is reported.
  void Play();
  // Stops and releases the file at once. Never throws.
  void Close();
  // The next Play starts from the beginning.
  void Rewind();

  void SetNotify(bool on) { notify_ = on; }
  bool Notify() const { return notify_; }
  void SetCompletionHandler(CompletionHandler handler) { onComplete_ = std::move(handler); }
  bool IsOpen() const;

 private:
  void Ended(bool success);

  std::wstring fileName_;
  bool notify_ = false;
  CompletionHandler onComplete_;
  std::unique_ptr<MciDevice> mci_;  // MIDI
  std::unique_ptr<AvPlayer> av_;    // everything else
};

// True for the kinds only MCI plays here (MIDI).
bool PlaysThroughMci(const std::wstring& path);

}  // namespace gd
