// The monitor a window stands on: full-screen windows of the builder open there.
#pragma once

#include <windows.h>

namespace gd::win {

// The whole area of the monitor that holds most of `window` (the nearest one
// when it stands on none), in desktop coordinates; the primary monitor's for no
// window.
RECT MonitorAreaOf(HWND window);

}  // namespace gd::win
