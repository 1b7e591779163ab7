// The owner-drawn push buttons that show a colour (the Background page, the
// item properties window, the wizard): a framed swatch on a push button.
#pragma once

#include <windows.h>

#include "draw/color.h"

namespace gd::win {

// Draws `colour` as a swatch inset on the button; a disabled button still shows
// its colour, faded towards the button face.
void DrawColourButton(const DRAWITEMSTRUCT& item, Color colour, UINT dpi);

}  // namespace gd::win
