/*
 * Derives a media time that never runs backwards between two calls of Start. While audioStart_ is
 * set, Now adds the heard sound to it; once ToWall clears it, the anchors carry the time on until
 * the next Start.
 */
#include "media/playback_clock.h"

#include <algorithm>

namespace gd {

void PlaybackClock::Start(MediaTime at, MediaTime wall, std::optional<MediaTime> audioStart) {
  anchor_ = at;
  anchorWall_ = wall;
  audioStart_ = audioStart;
  last_ = at;
  lastHeard_.reset();
  heardSince_ = wall;
  running_ = true;
}

void PlaybackClock::ToWall(MediaTime value, MediaTime wall) {
  audioStart_.reset();
  anchor_ = value;
  anchorWall_ = wall;
}

MediaTime PlaybackClock::Now(MediaTime wall, std::optional<MediaTime> heard, bool soundQueued) {
  if (audioStart_) {
    if (!heard) {
      ToWall(last_, wall);  // the sound is gone: the picture goes on by the wall clock
    } else {
      // While paused, each call renews heardSince_, so a position standing still then is no stall.
      if (!lastHeard_ || *heard != *lastHeard_ || !running_) {
        lastHeard_ = heard;
        heardSince_ = wall;
      } else if (soundQueued && wall - heardSince_ > kStallLimit) {
        ToWall(std::max(last_, *audioStart_ + *heard), wall);
      }
      if (audioStart_) last_ = std::max(last_, *audioStart_ + *heard);
    }
  }
  if (!audioStart_) last_ = std::max(last_, WallValue(wall));
  return last_;
}

void PlaybackClock::Pause(MediaTime wall) {
  if (!running_) return;
  // Must come before running_ is cleared: WallValue adds the elapsed time only while it is set.
  if (!audioStart_) anchor_ = WallValue(wall);
  anchorWall_ = wall;
  running_ = false;
}

void PlaybackClock::Resume(MediaTime wall) {
  if (running_) return;
  anchorWall_ = wall;
  heardSince_ = wall;
  running_ = true;
}

}  // namespace gd
