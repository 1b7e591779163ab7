/*
 * Passes the turn from the every-screen start to index 0, up to count minus one, then round again;
 * the count stays at least 1, so the modulo is defined.
 */
#include "saver/slideshow/screen_turns.h"

namespace gd {

ScreenTurns::ScreenTurns(int screens) : count_(screens < 1 ? 1 : screens) {}

int ScreenTurns::Take() {
  const int taken = next_;
  next_ = taken == kEveryScreen ? 0 : (taken + 1) % count_;
  return taken;
}

void ScreenTurns::SetScreenCount(int screens) {
  count_ = screens < 1 ? 1 : screens;
  if (next_ >= count_) next_ = 0;
}

}  // namespace gd
