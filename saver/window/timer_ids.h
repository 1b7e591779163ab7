// The main window's timers. They all live on the one window so that its message
// loop alone drives the show; each part arms and kills its own.
#pragma once

#include <windows.h>

namespace gd {

enum MainWindowTimer : UINT_PTR {
  kStepTimer = 1,        // the slideshow's next step
  kPanelHideTimer = 2,   // the presentation panel goes after the mouse rests
  kGifFrameTimer = 3,    // the next frame of an animated GIF item
};

}  // namespace gd
