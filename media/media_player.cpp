/*
 * Plays a sound file through one of two back ends, chosen by extension at each Open: MciDevice for
 * MIDI, AvPlayer for the rest. Each is created at its first use and kept for later files. Open
 * closes both first, so at most one is open, and Play and Rewind go to that one. Both report their
 * end to Ended, which applies the notify setting.
 */
#include "media/media_player.h"

#include "media/av_player.h"
#include "package/utf8_text.h"

namespace gd {

namespace {

bool FileExists(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

bool PlaysThroughMci(const std::wstring& path) { return MciDeviceType(path) == L"sequencer"; }

MediaPlayer::MediaPlayer() = default;

MediaPlayer::~MediaPlayer() { Close(); }

bool MediaPlayer::IsOpen() const { return (mci_ && mci_->IsOpen()) || (av_ && av_->IsOpen()); }

void MediaPlayer::Open() {
  Close();
  if (fileName_.empty()) throw MediaError("no file to open");
  // Checked here because the failed handler given to AvPlayer is empty: a missing file would
  // otherwise go unnoticed.
  if (!FileExists(fileName_)) throw MediaError("no such file: " + Utf8FromWide(fileName_));
  if (PlaysThroughMci(fileName_)) {
    if (!mci_) {
      mci_ = std::make_unique<MciDevice>();
      mci_->SetCompletionHandler([this](bool success) { Ended(success); });
    }
    mci_->SetFileName(fileName_);
    mci_->Open();
    return;
  }
  if (!av_) {
    av_ = std::make_unique<AvPlayer>();
    av_->SetHandlers({.opened = {}, .failed = {}, .frame = {}, .ended = [this] { Ended(true); }});
  }
  av_->Open(fileName_, MediaSourceOptions{.picture = false, .sound = true});
}

void MediaPlayer::Play() {
  if (mci_ && mci_->IsOpen()) {
    // Passed on at each Play, since MciDevice asks for a notification only if its own flag is set
    // by then.
    mci_->SetNotify(notify_);
    mci_->Play();
    return;
  }
  if (!av_ || !av_->IsOpen()) throw MediaError("play without an open file");
  av_->Play();
}

void MediaPlayer::Close() {
  if (mci_) mci_->Close();
  if (av_) av_->Close();
}

void MediaPlayer::Rewind() {
  if (mci_ && mci_->IsOpen()) {
    mci_->Rewind();
    return;
  }
  if (!av_ || !av_->IsOpen()) throw MediaError("rewind without an open file");
  // Held at the start until the next Play.
  av_->Pause();
  av_->Rewind();
}

void MediaPlayer::Ended(bool success) {
  // AvPlayer reports its end regardless of notify_, so the setting is tested here for both back
  // ends.
  if (!notify_ || !onComplete_) return;
  onComplete_(*this, success);
}

}  // namespace gd
