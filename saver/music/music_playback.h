// Music and entering sounds: the built-in or the user's own playlist on one media
// player, each item's entering sound on another, over the music.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "media/media_player.h"
#include "saver/music/music_playlist.h"
#include "saver/window/show_context.h"

namespace gd {

class MusicPlayback {
 public:
  explicit MusicPlayback(ShowContext& show);

  // Chooses the playlist and plays its first melody unless the show is muted.
  void Start();
  // The entering sound of a step showing `index`. `currentItem` is the item on
  // screen; a desktop-start step plays the sound of the item shown before it.
  void PlayEnteringSound(int index, int currentItem, bool desktopStart);
  // Closes both players without notification, deleting their temporary files
  // (the user's own playlist files stay).
  void Stop();

 private:
  void LoadOwnPlaylist();
  void PlayMelody(int index);
  void OnMelodyDone(bool success);
  void PlayEnterSound(int soundIndex);

  ShowContext& show_;
  std::unique_ptr<MediaPlayer> musicPlayer_;
  std::unique_ptr<MediaPlayer> enterSoundPlayer_;
  std::unique_ptr<MusicPlaylist> melodies_;
  std::vector<MusicEntry> musicEntries_;
  std::vector<std::string> ownPlaylist_;
  int melodyCount_ = 0;
  std::filesystem::path melodyFile_;  // the unpacked melody of the built-in playlist
  std::filesystem::path enterSoundFile_;
};

}  // namespace gd
