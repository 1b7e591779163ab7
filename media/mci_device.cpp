/*
 * Drives an MCI device with command strings, each naming the device by an alias that this object
 * made up for itself. Open must succeed before the other commands, which throw MediaError
 * otherwise; Close may come at any time. Commands go through Send, which turns an MCI error into
 * an exception, except for the close command. The end of playback comes back as a window message
 * to notifyWindow_, and OnNotifyMessage passes it to the completion handler.
 */
#include "media/mci_device.h"

#include <mmsystem.h>

#include <algorithm>
#include <atomic>
#include <cwctype>

#include "package/utf8_text.h"

namespace gd {

namespace {

std::wstring Extension(const std::wstring& path) {
  const auto dot = path.find_last_of(L'.');
  const auto slash = path.find_last_of(L"\\/");
  // A dot before the last slash belongs to a folder: "C:\a.b\song" has no extension, while
  // "C:\a.b\song.mid" gives ".MID".
  if (dot == std::wstring::npos || (slash != std::wstring::npos && dot < slash)) return L"";
  std::wstring ext = path.substr(dot);
  for (wchar_t& c : ext) c = static_cast<wchar_t>(std::towupper(c));
  return ext;
}

}  // namespace

std::wstring MciDeviceType(const std::wstring& path) {
  const std::wstring ext = Extension(path);
  if (ext == L".WAV") return L"waveaudio";
  if (ext == L".MID" || ext == L".MIDI" || ext == L".RMI") return L"sequencer";
  if (ext == L".AVI") return L"avivideo";
  return L"mpegvideo";  // MP3, WMA, MPG, MPEG, WMV, ASF and the rest
}

MciDevice::MciDevice()
    : notifyWindow_([this](UINT msg, WPARAM wp, LPARAM) { return OnNotifyMessage(msg, wp); }) {
  // Aliases are shared by the whole process, so each object takes a new number: gdplayer1,
  // gdplayer2 and so on.
  static std::atomic<int> next{0};
  alias_ = L"gdplayer" + std::to_wstring(++next);
}

MciDevice::~MciDevice() { Close(); }

std::wstring MciDevice::Send(const std::wstring& command, bool notify) {
  wchar_t reply[256] = {};
  // The window goes along only with a command that carries the word "notify"; MCI posts the result
  // there.
  const MCIERROR error = mciSendStringW(command.c_str(), reply, 256, notify ? notifyWindow_.Handle() : nullptr);
  if (error != 0) {
    wchar_t text[256] = {};
    mciGetErrorStringW(error, text, 256);
    throw MediaError(Utf8FromWide(command) + ": " + Utf8FromWide(text));
  }
  return reply;
}

void MciDevice::Open() {
  Close();
  if (fileName_.empty()) throw MediaError("no file to open");
  // The quotes keep a path with spaces in one piece. If this throws, open_ is still false and
  // there is nothing to close.
  Send(L"open \"" + fileName_ + L"\" type " + MciDeviceType(fileName_) + L" alias " + alias_);
  open_ = true;
  try {
    Send(L"set " + alias_ + L" time format milliseconds");
  } catch (const MediaError&) {
    // Not every device knows time formats; playback does not need it.
  }
}

void MciDevice::Play() {
  if (!open_) throw MediaError("play without an open file");
  Send(L"play " + alias_ + (notify_ ? L" notify" : L""), notify_);
}

void MciDevice::Close() {
  if (!open_) return;
  // Cleared before the close command, so that OnNotifyMessage drops whatever arrives meanwhile.
  // The command bypasses Send because the destructor comes through here and must not throw.
  open_ = false;
  // A closing device may still post an "aborted" notification: ignore it.
  mciSendStringW((L"close " + alias_).c_str(), nullptr, 0, nullptr);
  MSG pending;
  // Notifications still queued are removed, or the next file opened on this object would take them
  // for its own end.
  while (PeekMessageW(&pending, notifyWindow_.Handle(), MM_MCINOTIFY, MM_MCINOTIFY, PM_REMOVE)) {
  }
}

void MciDevice::Rewind() {
  if (!open_) throw MediaError("rewind without an open file");
  Send(L"seek " + alias_ + L" to start");
}

void MciDevice::SetDisplay(HWND window) {
  if (!open_) throw MediaError("display without an open file");
  Send(L"window " + alias_ + L" handle " + std::to_wstring(reinterpret_cast<uintptr_t>(window)));
}

void MciDevice::SetDisplayRect(const RECT& r) {
  if (!open_) throw MediaError("display rectangle without an open file");
  Send(L"put " + alias_ + L" destination at " + std::to_wstring(r.left) + L" " + std::to_wstring(r.top) + L" " +
       std::to_wstring(r.right - r.left) + L" " + std::to_wstring(r.bottom - r.top));
}

SIZE MciDevice::NaturalSize() {
  if (!open_) throw MediaError("size without an open file");
  const std::wstring reply = Send(L"where " + alias_ + L" source");
  long x = 0, y = 0, w = 0, h = 0;
  // The reply is left, top, width and height: "0 0 320 240" gives a size of 320 by 240.
  if (swscanf(reply.c_str(), L"%ld %ld %ld %ld", &x, &y, &w, &h) != 4) throw MediaError("no source rectangle");
  return SIZE{w, h};
}

void MciDevice::Pause() {
  if (!open_) throw MediaError("pause without an open file");
  Send(L"pause " + alias_);
}

void MciDevice::MuteAudio() {
  if (!open_) throw MediaError("mute without an open file");
  Send(L"setaudio " + alias_ + L" volume to 0");
}

std::optional<LRESULT> MciDevice::OnNotifyMessage(UINT msg, WPARAM wp) {
  if (msg != MM_MCINOTIFY) return std::nullopt;
  // Superseded and aborted operations were replaced or stopped by the caller.
  if (open_ && notify_ && (wp == MCI_NOTIFY_SUCCESSFUL || wp == MCI_NOTIFY_FAILURE) && onComplete_) {
    onComplete_(wp == MCI_NOTIFY_SUCCESSFUL);
  }
  // Zero marks the message as handled, even when nobody was told.
  return 0;
}

}  // namespace gd
