// The picture that stands for a video (its thumbnail, the item information's
// preview): a frame about a tenth into the clip, or a later one when that one
// is dark, so a clip that fades in from black shows what it holds. Portable.
#pragma once

#include <string>
#include <vector>

#include "draw/bitmap32.h"
#include "media/playback_clock.h"

namespace gd {

// The times to look at, in order: a tenth in first, then further into the clip.
// Without a known length, the first seconds.
std::vector<MediaTime> StillCandidateTimes(MediaTime duration);

// The average brightness of a picture, 0 to 255 (Rec. 601 weights).
int MeanLuma(const Bitmap32& picture);

// A frame this dark or darker is passed over when a later one is brighter.
constexpr int kDarkStillLuma = 24;

// Which of the candidates' frames to show, given their brightness in order: the
// first that is not dark, else the brightest (the first of equals).
size_t ChooseStill(const std::vector<int>& lumas);

// A video's length as a user reads it: "0:07", "12:34", "1:02:03"; empty when unknown.
std::string VideoLengthText(MediaTime duration);

}  // namespace gd
