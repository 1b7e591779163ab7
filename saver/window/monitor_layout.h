// The screens a show covers, from the monitors the system reports: one screen
// per monitor at its own place and size, wherever the monitor stands (left of
// or above the primary, with gaps between them).
#pragma once

#include <span>
#include <vector>

#include "draw/rect.h"

namespace gd {

struct Monitor {
  Rect area;  // in the system's desktop coordinates: the primary's top left is (0, 0)
  bool primary = false;
};

// The screens' areas in the order items visit them: the primary's first, then
// the others in the system's order. Without a flagged primary the monitor at
// (0, 0) is it, else the first one. Monitors without pixels and a monitor at
// the very place of an earlier one (a mirrored pair) are left out; without any
// usable monitor the primary's `fallback` area is the only screen.
std::vector<Rect> ScreenAreas(std::span<const Monitor> monitors, const Rect& fallback);

// For each area of `now`, the index in `before` of the screen at the same
// place, or -1: when the monitors change, a screen whose monitor stayed keeps
// its window and picture.
std::vector<int> ScreensKept(std::span<const Rect> before, std::span<const Rect> now);

// How many of the screens (the first ones) take items: all of them, or with
// two monitors turned off only the primary's; the others show the background.
int ItemScreenCount(int screens, bool disableTwoMonitors);

}  // namespace gd
