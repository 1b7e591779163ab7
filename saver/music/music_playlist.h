// The order in which the playlist's melodies play: in turn, repeating with loop,
// or shuffled (each melody once per round, a new order for each round with
// loop), and the one-random-melody choice. Portable; the players live elsewhere.
#pragma once

#include <utility>
#include <vector>

#include "draw/item_rect.h"

namespace gd {

class MusicPlaylist {
 public:
  MusicPlaylist(int melodyCount, bool loop, bool shuffle) : count_(melodyCount), loop_(loop), shuffle_(shuffle) {}

  // The melody to play first, or -1 when none plays. Shuffling runs the
  // end-of-melody step once, which picks the first shuffled melody.
  int Start(const RandomInt& random);
  // The end-of-melody step: the melody to play next, or -1 when the music ends.
  int Next(const RandomInt& random);

  int MelodyCount() const { return count_; }
  int MelodyIndex() const { return index_; }
  bool ShuffleEnded() const { return shuffleEnded_; }

 private:
  int Playable() const { return index_ >= 0 && index_ < count_ ? index_ : -1; }

  int count_;
  bool loop_;
  bool shuffle_;
  int index_ = 0;
  std::vector<int> bag_;  // the pending shuffled order, taken from the back
  bool shuffleEnded_ = false;
};

// With more than one entry, entry 0 becomes a copy of a random entry and 1 is
// returned as the new melody count; otherwise the count stays.
template <typename Entry>
int KeepOneRandom(std::vector<Entry>& entries, int melodyCount, const RandomInt& random) {
  if (melodyCount <= 1 || entries.empty()) return melodyCount;
  const int a = random(melodyCount);
  if (a < 0 || a >= static_cast<int>(entries.size())) return melodyCount;
  entries[0] = Entry(entries[static_cast<size_t>(a)]);
  return 1;
}

}  // namespace gd
