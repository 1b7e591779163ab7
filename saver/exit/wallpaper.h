// The F2 key's wallpaper: an item's picture written below the user's own
// application data and made the desktop's wallpaper.
#pragma once

#include <windows.h>

#include "package/records.h"
#include "saver/window/show_context.h"

namespace gd {

// Sets the picture of `item` as the wallpaper, reporting a file that cannot be
// written in a message box owned by `owner` (the show goes on).
void SetItemAsWallpaper(const ShowContext& show, const ItemEntry& item, HWND owner);

}  // namespace gd
