#include "saver/music/music_playback.h"

#include <windows.h>

#include "package/utf8_text.h"
#include "saver/window/media_file.h"
#include "saver/music/playlist_store.h"
#include "saver/settings/registry_store.h"

namespace gd {

namespace {

bool FileExists(const std::filesystem::path& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Opens and plays `path`; failures are swallowed (a player that did not start
// reports no end, so a playlist stops there).
void PlayFile(MediaPlayer& player, const std::filesystem::path& path, bool notify) {
  try {
    player.SetNotify(false);
    player.Close();
    player.SetFileName(path.wstring());
    player.Open();
    player.SetNotify(notify);
    player.Play();
  } catch (const MediaError&) {
    player.SetNotify(false);
    player.Close();
  }
}

}  // namespace

MusicPlayback::MusicPlayback(ShowContext& show) : show_(show) {}

void MusicPlayback::LoadOwnPlaylist() {
  ownPlaylist_.clear();
  const std::string& name = show_.package->Texts().texts[PackageTexts::kTitle];
  if (const auto store = RegistryStore::Create(SettingsKeyPath(name) + kPlayListSubkey))
    ownPlaylist_ = ReadOwnPlaylist(*store);
}

void MusicPlayback::Start() {
  const LoadedSettings& settings = show_.settings;
  const auto random = show_.RandomSource();
  musicEntries_ = show_.package->Music();
  melodyCount_ = static_cast<int>(musicEntries_.size());
  if (settings.useOwnPlaylist) {
    LoadOwnPlaylist();
    melodyCount_ = static_cast<int>(ownPlaylist_.size());
  }
  if (settings.playOneRandom) {
    // With several entries, the drawn one is copied over entry 0 and the count drops to 1, so the
    // order built below yields index 0 alone; with loop that one melody repeats.
    melodyCount_ = settings.useOwnPlaylist ? KeepOneRandom(ownPlaylist_, melodyCount_, random)
                                           : KeepOneRandom(musicEntries_, melodyCount_, random);
  }
  melodies_ = std::make_unique<MusicPlaylist>(melodyCount_, settings.loop, settings.shuffle);
  musicPlayer_ = std::make_unique<MediaPlayer>();
  musicPlayer_->SetCompletionHandler([this](MediaPlayer&, bool success) { OnMelodyDone(success); });
  enterSoundPlayer_ = std::make_unique<MediaPlayer>();
  // Muting is checked after the setup, so the players and the order exist even in a silent show.
  if (settings.mute) return;
  const int first = melodies_->Start(random);
  if (first >= 0) PlayMelody(first);
}

void MusicPlayback::PlayMelody(int index) {
  if (!musicPlayer_ || index < 0) return;
  if (show_.settings.useOwnPlaylist) {
    if (index >= static_cast<int>(ownPlaylist_.size())) return;
    const std::filesystem::path path = PathFromUtf8(ownPlaylist_[static_cast<size_t>(index)]);
    if (!FileExists(path)) return;  // a missing file ends the music
    PlayFile(*musicPlayer_, path, true);
    return;
  }
  if (index >= melodyCount_ || index >= static_cast<int>(musicEntries_.size())) return;
  const MusicEntry& melody = musicEntries_[static_cast<size_t>(index)];
  melodyFile_ = show_.MediaFile("SSSND" + melody.extension);
  musicPlayer_->SetNotify(false);
  musicPlayer_->Close();
  show_.Unpack(melodyFile_, melody.storedSize > 0, melody.unpackedSize, melody.storedSize,
               show_.package->MusicOffset(melody));
  PlayFile(*musicPlayer_, melodyFile_, true);
}

void MusicPlayback::OnMelodyDone(bool success) {
  // A failed end stops the chain here; the unpacked file then stays until Stop deletes it.
  if (!success || !musicPlayer_ || !melodies_) return;
  musicPlayer_->SetNotify(false);
  musicPlayer_->Close();
  if (!show_.settings.useOwnPlaylist && !melodyFile_.empty()) DeleteMediaFile(melodyFile_);
  melodyFile_.clear();
  const int next = melodies_->Next(show_.RandomSource());
  if (next >= 0) PlayMelody(next);
}

void MusicPlayback::PlayEnteringSound(int index, int currentItem, bool desktopStart) {
  const auto& items = show_.package->Items();
  if (show_.settings.mute || index < 0 || index >= static_cast<int>(items.size())) return;
  if (items[static_cast<size_t>(index)].soundIndex < 0) return;
  // With desktopStart and nothing shown yet, currentItem -1 becomes 0; without it, -1 fails the
  // next check and no sound plays. The item at `index` only decides whether a sound is due; the
  // one heard belongs to `shown`.
  const int shown = desktopStart ? (currentItem >= 0 ? currentItem : 0) : currentItem;
  if (shown < 0 || shown >= static_cast<int>(items.size())) return;
  const int sound = items[static_cast<size_t>(shown)].soundIndex;
  if (sound >= 0) PlayEnterSound(sound);
}

void MusicPlayback::PlayEnterSound(int soundIndex) {
  if (!enterSoundPlayer_) return;
  enterSoundPlayer_->Close();
  if (!enterSoundFile_.empty()) DeleteMediaFile(enterSoundFile_);
  enterSoundFile_.clear();
  const auto& sounds = show_.package->Sounds();
  if (soundIndex < 0 || soundIndex >= static_cast<int>(sounds.size())) return;
  const SoundEntry& sound = sounds[static_cast<size_t>(soundIndex)];
  // Its own name: "SSSND" + the same extension would be the music's file on a
  // file system that ignores case.
  enterSoundFile_ = show_.MediaFile("SSESnd" + sound.extension);
  DeleteFileW(enterSoundFile_.c_str());
  show_.Unpack(enterSoundFile_, sound.storedSize > 0, sound.unpackedSize, sound.storedSize,
               show_.package->SoundOffset(sound));
  PlayFile(*enterSoundPlayer_, enterSoundFile_, false);
}

void MusicPlayback::Stop() {
  if (musicPlayer_) {
    musicPlayer_->SetNotify(false);
    musicPlayer_->Close();
  }
  // The user's own playlist files are never deleted; the built-in melody is ours.
  if (!melodyFile_.empty() && !show_.settings.useOwnPlaylist) DeleteMediaFile(melodyFile_);
  melodyFile_.clear();
  if (enterSoundPlayer_) enterSoundPlayer_->Close();
  if (!enterSoundFile_.empty()) DeleteMediaFile(enterSoundFile_);
  enterSoundFile_.clear();
}

}  // namespace gd
