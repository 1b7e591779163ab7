// The fonts of the builder's windows: the system's message font (what dialogs
// and controls use) at the DPI the window is shown at, and its variants.
#pragma once

#include <windows.h>

#include "winui/window.h"

namespace gd {

struct FontVariant {
  bool bold = false;
  bool underline = false;
  int percent = 100;  // of the message font's height
};

win::GdiObject<HFONT> MessageFont(UINT dpi, FontVariant variant = {});

}  // namespace gd
