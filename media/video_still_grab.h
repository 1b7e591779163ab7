// A video's standing picture, its size and its length, read at once on the
// calling thread through Media Foundation (the builder's thumbnail threads and
// its item information). Windows only.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "draw/bitmap32.h"
#include "media/playback_clock.h"

namespace gd {

struct VideoStill {
  Bitmap32 picture;  // fitted into the size asked for, aspect kept
  int width = 0;     // the video's own size
  int height = 0;
  MediaTime duration = 0;  // 0 when unknown
};

// Nothing when the file cannot be decoded here (MCI may still play it).
std::optional<VideoStill> GrabVideoStill(const std::filesystem::path& path, int maxWidth, int maxHeight);

// The same on a thread of its own, one still at a time in the program, waited
// for at most `wait`: on some files the platform's decoder never returns, and
// nothing may hold up a window or a thumbnail loader for them. A thread that
// does not come back in time is left to end by itself; nothing is returned.
std::optional<VideoStill> GrabVideoStillWithin(const std::filesystem::path& path, int maxWidth, int maxHeight,
                                               std::chrono::milliseconds wait);

}  // namespace gd
