// Where a video item's panel goes on the screen, for each size-and-position code.
#pragma once

#include "draw/rect.h"
#include "draw/item_rect.h"

namespace gd {

// The panel for a vw x vh video on a SW x SH screen. Own-size panels are one
// pixel wider and taller than the video, as the media player has always drawn
// them.
Rect VideoPanelRect(int code, int SW, int SH, int vw, int vh, const RandomInt& random);

}  // namespace gd
