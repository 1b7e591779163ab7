/*
 * Steps an index through the melodies, either by counting up or by emptying a shuffled bag from
 * its back, and reports -1 once the index falls outside the list.
 */
#include "saver/music/music_playlist.h"

#include <numeric>

namespace gd {

int MusicPlaylist::Start(const RandomInt& random) {
  index_ = 0;
  if (shuffle_) return Next(random);
  return Playable();
}

int MusicPlaylist::Next(const RandomInt& random) {
  if (shuffle_) {
    if (bag_.empty() && !shuffleEnded_ && count_ > 0) {
      bag_.resize(static_cast<size_t>(count_));
      std::iota(bag_.begin(), bag_.end(), 0);
      for (int j = 0; j < count_; ++j) {
        const int k = random(count_);
        if (k >= 0 && k < count_) std::swap(bag_[static_cast<size_t>(j)], bag_[static_cast<size_t>(k)]);
      }
    }
    if (bag_.empty()) {
      index_ = -1;
    } else {
      index_ = bag_.back();
      bag_.pop_back();
      // Without loop the flag keeps the bag from being refilled: with three melodies, the fourth
      // call of Next finds it empty and returns -1.
      if (bag_.empty() && !loop_) shuffleEnded_ = true;
    }
  } else {
    ++index_;
    if (index_ >= count_ && loop_) index_ = 0;
  }
  return Playable();
}

}  // namespace gd
