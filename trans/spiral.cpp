#include "trans/spiral.h"

#include <algorithm>

#include "trans/rounding.h"
#include "trans/trans_thread.h"

namespace gd {

void RunSpiral(TransitionThread& t, int member) {
  if (member != 1 && member != 2) return;
  const int w = t.Width(), h = t.Height(), s = t.Steps();
  const int bw = CeilInt(w / 8.0), bh = CeilInt(h / 8.0);
  // Member 1 widens its bounds by a block at each turn, member 2 narrows them.
  const int sign = member == 1 ? 1 : -1;
  int x, y, min_x, min_y, max_x, max_y;
  if (member == 1) {
    x = min_x = w / 2 - bw;
    y = min_y = h / 2 - bh;
    max_x = w / 2;
    max_y = h / 2;
  } else {
    x = y = 0;
    min_x = min_y = -1;
    max_x = w - bw + 1;
    max_y = h - bh + 1;
  }
  // The height sets the speed in both directions.
  int dx = CeilInt(h / (s / 4.0)), dy = 0;
  bool done = false;
  for (int n = 0; !done && !TransitionThread::StopRequested() && n <= 4 * s; ++n) {
    const int64_t start = t.BeginFrame();
    const Rect block = Rect{x, y, x + bw, y + bh}.Intersect({0, 0, w, h});
    t.SetRects(block, block);
    t.PaintFromNew();
    t.WaitFrame(start);
    x += dx;
    y += dy;
    if (dx > 0 && x >= max_x) {  // turn down
      min_y -= sign * bh;
      dy = dx;
      dx = 0;
      x = max_x;
    } else if (dy > 0 && y >= max_y) {  // turn left
      max_x += sign * bw;
      dx = -dy;
      dy = 0;
      y = max_y;
    } else if (dx < 0 && x <= min_x) {  // turn up
      max_y += sign * bh;
      dy = dx;
      dx = 0;
      x = min_x;
    } else if (dy < 0 && y <= min_y) {  // turn right
      min_x -= sign * bw;
      dx = -dy;
      dy = 0;
      y = min_y;
    }
    done = member == 1 ? x <= 0 && y <= 0 : max_x < min_x || max_y < min_y;
  }
}

}  // namespace gd
