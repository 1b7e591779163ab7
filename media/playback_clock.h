// The clock a video's frames are shown by: the sound as it is heard while there
// is sound, the wall clock otherwise (no sound, muted, the sound ended before
// the picture, or a sound device whose position stands still). Portable; used
// by one thread.
#pragma once

#include <cstdint>
#include <optional>

namespace gd {

// Media time in 100-nanosecond units, as Media Foundation counts it.
using MediaTime = int64_t;
constexpr MediaTime kMediaTicksPerSecond = 10'000'000;
constexpr MediaTime kMediaTicksPerMs = 10'000;

class PlaybackClock {
 public:
  // A device position that has not moved for this long while sound was queued
  // no longer drives the clock.
  static constexpr MediaTime kStallLimit = 2 * kMediaTicksPerSecond;

  // Starts at media time `at`, running, at wall time `wall`. `audioStart` is the
  // media time of the first sound written, when sound drives the clock.
  void Start(MediaTime at, MediaTime wall, std::optional<MediaTime> audioStart);
  // The media time now. `heard` is how much of the written sound has been heard
  // (nothing once the sound is gone for good); `soundQueued` whether some of it
  // is still waiting to be heard.
  MediaTime Now(MediaTime wall, std::optional<MediaTime> heard, bool soundQueued);
  void Pause(MediaTime wall);
  void Resume(MediaTime wall);
  bool Running() const { return running_; }
  // True once the wall clock has taken over from the sound.
  bool OnWallClock() const { return !audioStart_; }

 private:
  MediaTime WallValue(MediaTime wall) const { return anchor_ + (running_ ? wall - anchorWall_ : 0); }
  void ToWall(MediaTime value, MediaTime wall);

  MediaTime anchor_ = 0;      // the media time at anchorWall_ (wall clock mode)
  MediaTime anchorWall_ = 0;
  std::optional<MediaTime> audioStart_;
  MediaTime last_ = 0;        // the last value given: the clock never runs backwards
  std::optional<MediaTime> lastHeard_;
  MediaTime heardSince_ = 0;  // wall time when `heard` last moved
  bool running_ = false;
};

}  // namespace gd
