// The builder's compositors: one picture drawn into a screen-sized picture that
// already holds the background, sized and placed by a size-and-position code, the
// way a compiled screensaver will show it. Used by the full-screen preview, the
// Media page's small preview and the background preview; the files are read by
// the Windows side (builder/ui/preview), the drawing is here.
#pragma once

#include "draw/bitmap32.h"
#include "draw/item_rect.h"
#include "draw/rect.h"

namespace gd {

struct CompositorPicture {
  // The decoded pixels; may have been decoded smaller than the picture's own size
  // (they are scaled into the item rectangle either way). Empty when the file could
  // not be loaded: the rectangle is still computed, nothing is drawn.
  Bitmap32 pixels;
  // The picture's own size, which the placement goes by; {0, 0}: the pixels' size.
  Size ownSize;
  // A transparent GIF: pixels of alpha 0 (its transparent colour) let the
  // background through. Every other picture is drawn opaque.
  bool transparentGif = false;
};

struct CompositorOptions {
  int code = 0;                    // size-and-position code 0..5
  const Bitmap32* mask = nullptr;  // grey mask: white shows the picture, black hides it
  int adjustments = 0;             // image adjustment bits (mirror 1, flip 2, greyscale 4)
  double scale = 0;                // the picture's own size is scaled by this first; 0: not scaled
};

// The size the placement sees: the own size scaled by `scale` (halves to even; a
// non-empty picture keeps at least one pixel a side; 0 leaves it as it is).
Size ShownSize(Size ownSize, double scale);

// Sets the target to W x H (keeping what it holds, or black where it grows), draws
// the picture by the options and returns the item rectangle. Random places come
// from `random`.
Rect ComposeItem(Bitmap32& target, int W, int H, CompositorPicture picture, const CompositorOptions& options,
                 const RandomInt& random);

// A tiled background picture: copies of the picture at its shown size from (0, 0)
// rightwards and downwards until W x H is covered (adjusted and masked by the
// options; the code is not used). Returns the covered rectangle, empty when the
// picture has no pixels.
Rect ComposeTiled(Bitmap32& target, int W, int H, CompositorPicture picture, const CompositorOptions& options);

}  // namespace gd
