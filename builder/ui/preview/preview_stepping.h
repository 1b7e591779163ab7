// The full-screen preview's rules that need no window: where a video's panel
// goes for a size-and-position code, and which item Previous and Next show.
#pragma once

#include <cstddef>
#include <optional>

#include "draw/item_rect.h"
#include "draw/rect.h"

namespace gd {

// The panel a vw x vh video plays in on a W x H screen, by size-and-position
// code. The panel is one pixel wider and higher than the picture it frames:
//   1: the whole screen;
//   2, 4: the video's size centred (W / 2 - width / 2) when it fits, else as 0;
//   0: the video fitted to the screen (truncated, centred);
//   3, 5 and unknown codes: the video's size at a random place, or the fitted
//   size at a random place when the video is larger than the screen.
Rect VideoPanelRect(int code, int W, int H, int vw, int vh, const RandomInt& random);

// The item Previous shows: the one before the selected, the last from the first
// or with none selected; nothing in an empty list.
std::optional<size_t> PreviousItem(std::optional<size_t> selected, size_t count);
// The item Next shows: the one after the selected, the first after the last or
// with none selected; nothing in an empty list.
std::optional<size_t> NextItem(std::optional<size_t> selected, size_t count);

}  // namespace gd
