// The media list's stock thumbnails: the pictures a list item shows while it has
// no picture of its own (a video, a Flash movie, a picture still loading, a file
// that cannot be read).
#pragma once

#include "draw/bitmap32.h"

namespace gd {

// In the list's stock order.
enum class StockKind { kVideo = 0, kFlash = 1, kWaiting = 2, kUnreadable = 3 };
inline constexpr int kStockKindCount = 4;

inline constexpr int kThumbnailWidth = 72;
inline constexpr int kThumbnailHeight = 54;

// A framed kThumbnailWidth x kThumbnailHeight picture (opaque) with the kind's
// symbol in the middle, made once from the program's icons and kept; safe to call
// from any thread.
const Bitmap32& StockThumbnail(StockKind kind);

}  // namespace gd
