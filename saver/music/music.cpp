// Music and entering sounds: the built-in or the user's own playlist on one media
// player, each item's entering sound on another, over the music.
#include <windows.h>

#include "media/media_player.h"
#include "saver/music/music_playlist.h"
#include "saver/music/playlist_store.h"
#include "saver/settings/registry_store.h"
#include "saver/window/ss_window.h"

namespace gd {

namespace {

bool FileExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(WideFromUtf8(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Opens and plays `path`; failures are swallowed (a player that did not start
// reports no end, so a playlist stops there).
void PlayFile(MediaPlayer& player, const std::string& path, bool notify) {
  try {
    player.SetNotify(false);
    player.Close();
    player.SetFileName(WideFromUtf8(path));
    player.Open();
    player.SetNotify(notify);
    player.Play();
  } catch (const MediaError&) {
    player.SetNotify(false);
    player.Close();
  }
}

}  // namespace

// A device that was just closed may hold its file a moment longer under some
// systems: retry briefly (bounded) so no melody file stays behind.
void DeleteMediaFile(const std::string& path) {
  for (int attempt = 0; attempt < 25; ++attempt) {
    if (DeleteFileW(WideFromUtf8(path).c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND) return;
    Sleep(20);
  }
}

void ScreensaverWindow::LoadCustomPlayListNoWindow() {
  OwnPlaylist.clear();
  const std::string& name = package_->Texts().texts[PackageTexts::kTitle];
  if (const auto store = RegistryStore::Create(SettingsKeyPath(name) + kPlayListSubkey))
    OwnPlaylist = ReadOwnPlaylist(*store);
}

void ScreensaverWindow::StartMusic() {
  const auto random = [this](int n) { return RandomBelow(n); };
  musicEntries_ = package_->Music();
  MelodyCount = static_cast<int>(musicEntries_.size());
  if (settings_.useOwnPlaylist) {
    LoadCustomPlayListNoWindow();
    MelodyCount = static_cast<int>(OwnPlaylist.size());
  }
  if (settings_.PlayOneRandom) {
    MelodyCount = settings_.useOwnPlaylist ? KeepOneRandom(OwnPlaylist, MelodyCount, random)
                                           : KeepOneRandom(musicEntries_, MelodyCount, random);
  }
  melodies_ = std::make_unique<MusicPlaylist>(MelodyCount, settings_.Loop, settings_.Shuffle);
  SndPlay = std::make_unique<MediaPlayer>();
  SndPlay->SetCompletionHandler([this](MediaPlayer&, bool success) { SndPlayNotify(success); });
  EnterSndPlay = std::make_unique<MediaPlayer>();
  if (settings_.Mute) return;
  const int first = melodies_->Start(random);
  if (first >= 0) LoadMelody(first);
}

void ScreensaverWindow::LoadMelody(int index) {
  if (!SndPlay || index < 0) return;
  if (settings_.useOwnPlaylist) {
    if (index >= static_cast<int>(OwnPlaylist.size())) return;
    const std::string& path = OwnPlaylist[static_cast<size_t>(index)];
    if (!FileExists(path)) return;  // a missing file ends the music
    PlayFile(*SndPlay, path, true);
    return;
  }
  if (index >= MelodyCount || index >= static_cast<int>(musicEntries_.size())) return;
  const MusicEntry& melody = musicEntries_[static_cast<size_t>(index)];
  melodyFile_ = tempFolder_ + "SSSND" + melody.extension;
  SndPlay->SetNotify(false);
  SndPlay->Close();
  ExtractBlock(programPath_, PathFromUtf8(melodyFile_), melody.storedSize > 0, melody.unpackedSize, melody.storedSize,
               package_->MusicOffset(melody));
  PlayFile(*SndPlay, melodyFile_, true);
}

void ScreensaverWindow::SndPlayNotify(bool success) {
  if (!success || !SndPlay || !melodies_) return;
  SndPlay->SetNotify(false);
  SndPlay->Close();
  if (!settings_.useOwnPlaylist && !melodyFile_.empty()) DeleteMediaFile(melodyFile_);
  melodyFile_.clear();
  const int next = melodies_->Next([this](int n) { return RandomBelow(n); });
  if (next >= 0) LoadMelody(next);
}

void ScreensaverWindow::PlayEnteringSound(int index, bool desktopStart) {
  const auto& items = package_->Items();
  if (settings_.Mute || PreviewMode || index < 0 || index >= static_cast<int>(items.size())) return;
  if (items[static_cast<size_t>(index)].soundIndex < 0) return;
  // The desktop-start step plays the sound of the item shown before (item 0 at the start).
  const int shown = desktopStart ? (CurrentItem >= 0 ? CurrentItem : 0) : CurrentItem;
  if (shown < 0 || shown >= static_cast<int>(items.size())) return;
  const int sound = items[static_cast<size_t>(shown)].soundIndex;
  if (sound >= 0) LoadEnterSound(sound);
}

void ScreensaverWindow::LoadEnterSound(int soundIndex) {
  if (!EnterSndPlay) return;
  EnterSndPlay->Close();
  if (!enterSoundFile_.empty()) DeleteMediaFile(enterSoundFile_);
  enterSoundFile_.clear();
  const auto& sounds = package_->Sounds();
  if (soundIndex < 0 || soundIndex >= static_cast<int>(sounds.size())) return;
  const SoundEntry& sound = sounds[static_cast<size_t>(soundIndex)];
  // Its own name: "SSSND" + the same extension would be the music's file on a
  // file system that ignores case.
  enterSoundFile_ = tempFolder_ + "SSESnd" + sound.extension;
  DeleteFileW(WideFromUtf8(enterSoundFile_).c_str());
  ExtractBlock(programPath_, PathFromUtf8(enterSoundFile_), sound.storedSize > 0, sound.unpackedSize, sound.storedSize,
               package_->SoundOffset(sound));
  PlayFile(*EnterSndPlay, enterSoundFile_, false);
}

void ScreensaverWindow::StopAllMedia() {
  StopGif();
  CloseVideo();
  if (SndPlay) {
    SndPlay->SetNotify(false);
    SndPlay->Close();
  }
  // The user's own playlist files are never deleted; the built-in melody is ours.
  if (!melodyFile_.empty() && !settings_.useOwnPlaylist) DeleteMediaFile(melodyFile_);
  melodyFile_.clear();
  if (EnterSndPlay) EnterSndPlay->Close();
  if (!enterSoundFile_.empty()) DeleteMediaFile(enterSoundFile_);
  enterSoundFile_.clear();
}

}  // namespace gd
