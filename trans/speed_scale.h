// The step count of a slideshow transition from the window width and the effect
// speed (1 "Smooth" .. 10 "Fast"). More steps mean smaller moves and a slower effect.
#pragma once

namespace gd {

constexpr int kSlowestSpeed = 1;
constexpr int kFastestSpeed = 10;
constexpr int kSlideshowFrameDelayMs = 9;

// Speeds outside 1..10 are taken as the nearest end; the result is never below 4.
int TransitionStepsFor(int width, int speed);

}  // namespace gd
