// The media list's stock thumbnails: the pictures a list item shows while it has
// no picture of its own (a video, a Flash movie, a picture still loading, a file
// that cannot be read).
#pragma once

#include <windows.h>

#include "builder/ui/media_list/media_list.h"
#include "draw/bitmap32.h"

namespace gd {

inline constexpr int kStockKindCount = 4;

// A framed thumbnail-sized picture (opaque) with the kind's symbol in the
// middle, made at the DPI the list is shown at (72x54 at 96 DPI) from the
// program's icons, so its symbol stays sharp when scaled; made once per DPI
// and kept. User-interface thread.
const Bitmap32& StockThumbnailPicture(StockThumbnail kind, UINT dpi = USER_DEFAULT_SCREEN_DPI);

}  // namespace gd
