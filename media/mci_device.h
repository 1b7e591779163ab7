// One device of the system's media control interface (MCI): what plays MIDI
// music, and the AVI videos whose codecs only MCI has (it draws them into a
// window of its own). Every operation may fail; failures are reported as
// MediaError and the callers decide to swallow them.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "winui/message_window.h"

namespace gd {

struct MediaError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class MciDevice {
 public:
  // Runs on the main thread when a notified operation ends; `success` means it
  // reached its end. Reported once per notified operation.
  using CompletionHandler = std::function<void(bool success)>;

  MciDevice();
  ~MciDevice();  // closes the device
  MciDevice(const MciDevice&) = delete;
  MciDevice& operator=(const MciDevice&) = delete;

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
  // Video only: draw into `window`, scaled into `rect` of its client area.
  void SetDisplay(HWND window);
  void SetDisplayRect(const RECT& rect);
  // Video only: the video's own size in pixels.
  SIZE NaturalSize();
  // Sets the volume of the open device to 0.
  void MuteAudio();
  // Holds playback where it is; Play goes on from there.
  void Pause();

  void SetNotify(bool on) { notify_ = on; }
  bool Notify() const { return notify_; }
  void SetCompletionHandler(CompletionHandler handler) { onComplete_ = std::move(handler); }
  bool IsOpen() const { return open_; }

 private:
  std::optional<LRESULT> OnNotifyMessage(UINT msg, WPARAM wp);
  std::wstring Send(const std::wstring& command, bool notify = false);

  std::wstring fileName_;
  std::wstring alias_;
  bool notify_ = false;
  bool open_ = false;
  CompletionHandler onComplete_;
  win::MessageWindow notifyWindow_;  // receives the completion messages on this thread
};

// The device type that plays a file, by its extension: "waveaudio", "sequencer",
// "avivideo" or "mpegvideo".
std::wstring MciDeviceType(const std::wstring& path);

}  // namespace gd
