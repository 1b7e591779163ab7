/*
 * Works out which moments of a clip to look at, how bright each picture is, which one to show, and
 * how the length reads. The functions share no state: the index ChooseStill returns counts in the
 * list it was given, so the caller keeps its frames in the same order.
 */
#include "media/video_still.h"

#include <cstdio>

namespace gd {

std::vector<MediaTime> StillCandidateTimes(MediaTime duration) {
  if (duration <= 0) return {0, kMediaTicksPerSecond, 2 * kMediaTicksPerSecond, 4 * kMediaTicksPerSecond};
  // A clip of 100 seconds gives 10, 25, 40 and 55.
  return {duration / 10, duration / 4, duration * 2 / 5, duration * 11 / 20};
}

int MeanLuma(const Bitmap32& picture) {
  if (picture.Empty()) return 0;
  uint64_t sum = 0;
  // The weights add up to 256, so white gives exactly 255; pure green gives 150 * 255 / 256 = 149.
  for (Pixel32 p : picture.Pixels()) sum += 77u * PixelRed(p) + 150u * PixelGreen(p) + 29u * PixelBlue(p);
  return static_cast<int>(sum / (256u * picture.Pixels().size()));
}

size_t ChooseStill(const std::vector<int>& lumas) {
  size_t brightest = 0;
  for (size_t i = 0; i < lumas.size(); ++i) {
    if (lumas[i] > kDarkStillLuma) return i;
    if (lumas[i] > lumas[brightest]) brightest = i;
  }
  // An empty list also gives 0, so a caller must have a frame before it uses the index.
  return brightest;
}

std::string VideoLengthText(MediaTime duration) {
  if (duration <= 0) return {};
  // Rounded to the nearest second; a clip shorter than half a second shows 0:01.
  int64_t seconds = (duration + kMediaTicksPerSecond / 2) / kMediaTicksPerSecond;
  if (seconds == 0) seconds = 1;
  char text[32];
  if (seconds >= 3600) {
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  } else {
    std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
  }
  return text;
}

}  // namespace gd
