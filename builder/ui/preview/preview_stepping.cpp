/*
 * Computes video panel rectangles and list steps from plain numbers, keeping no state. Randomness
 * comes in through the caller's function, which is asked only when there is free length to spread.
 */
#include "builder/ui/preview/preview_stepping.h"

#include <algorithm>

namespace gd {
namespace {

constexpr FitRule kPanelFit{FitRounding::kTruncate, FitCentring::kSlackHalved};

Rect FittedPanel(int W, int H, int vw, int vh) {
  Rect r = Fit(W, H, vw + 1, vh + 1, kPanelFit);
  ++r.right;
  ++r.bottom;
  return r;
}

// random(n) for a free length that may be 0 or less (the panel covers the side).
int RandomOffset(const RandomInt& random, int freeLength) { return freeLength > 0 ? random(freeLength) : 0; }

}  // namespace

Rect VideoPanelRect(int code, int W, int H, int vw, int vh, const RandomInt& random) {
  // Tests the video's own size, not the panel's: a video exactly as wide as the screen fits,
  // though its panel is one pixel wider.
  const bool fits = W >= vw && H >= vh;
  const int pw = vw + 1;
  const int ph = vh + 1;
  switch (code) {
    case 1: return {0, 0, W, H};
    case 0: return FittedPanel(W, H, vw, vh);
    case 2:
    case 4: {
      if (!fits) return FittedPanel(W, H, vw, vh);
      // For 640 x 480 on 1920 x 1080 the panel is 641 x 481, left is 960 - 320 = 640 and top is
      // 540 - 240 = 300.
      const int left = W / 2 - pw / 2;
      const int top = H / 2 - ph / 2;
      return {left, top, left + pw, top + ph};
    }
    default: {
      if (!fits) {
        const Rect fitted = FittedPanel(W, H, vw, vh);
        const int left = RandomOffset(random, W - fitted.Width());
        const int top = RandomOffset(random, H - fitted.Height());
        return Rect{0, 0, fitted.Width(), fitted.Height()}.Offset(left, top);
      }
      // A video as wide as the screen leaves -1 here, which RandomOffset turns into 0.
      const int left = RandomOffset(random, W - vw - 1);
      const int top = RandomOffset(random, H - vh - 1);
      return {left, top, left + pw, top + ph};
    }
  }
}

std::optional<size_t> PreviousItem(std::optional<size_t> selected, size_t count) {
  if (count == 0) return std::nullopt;
  // An index past the end, as after items were removed, also gives the last item: 7 of 5 gives 4.
  if (!selected || *selected == 0 || *selected >= count) return count - 1;
  return *selected - 1;
}

std::optional<size_t> NextItem(std::optional<size_t> selected, size_t count) {
  if (count == 0) return std::nullopt;
  // Of 5 items, index 4 gives 4 + 1 >= 5 and so wraps to 0.
  if (!selected || *selected + 1 >= count) return 0;
  return *selected + 1;
}

}  // namespace gd
