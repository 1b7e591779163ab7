#include "trans/line_drop.h"

#include <algorithm>

#include "trans/fold_piece.h"
#include "trans/rounding.h"
#include "trans/trans_thread.h"

namespace gd {
namespace {

FoldPiece MakeFold(int member, int w, int h, int s) {
  const double W = w, H = h, S = s;
  switch (member) {
    case 1: return FoldPiece(w, h, 0, 0, CeilInt(W / S), H, W / S, 0, s);
    case 2: return FoldPiece(w, h, W, 0, -CeilInt(W / S), H, -W / S, 0, s);
    case 3: return FoldPiece(w, h, 0, 0, W, CeilInt(H / S), 0, H / S, s);
    default: return FoldPiece(w, h, 0, H, W, -CeilInt(H / S), 0, -H / S, s);
  }
}

}  // namespace

void RunLineDrop(TransitionThread& t, int member) {
  if (member < 1 || member > 4) return;
  const int w = t.Width(), h = t.Height();
  FoldPiece fold = MakeFold(member, w, h, t.Steps());
  while (!TransitionThread::StopRequested()) {
    const int64_t start = t.BeginFrame();
    // The last step is never painted: the final frame completes the picture.
    if (!fold.Step()) return;
    t.SetRects(fold.ClipRect(), fold.FoldRect());
    t.PaintFromNew();
    // The leading line drawn out over the rest. With more steps than pixels the
    // edge can round onto the far border: the line is then the last one inside.
    const int x = std::clamp(RoundEven(fold.X()), 0, w), sx = std::min(x, w - 1);
    const int y = std::clamp(RoundEven(fold.Y()), 0, h), sy = std::min(y, h - 1);
    switch (member) {
      case 1: t.SetRects({sx, 0, sx + 1, h}, {x, 0, w, h}); break;
      case 2: t.SetRects({sx, 0, sx + 1, h}, {0, 0, x, h}); break;
      case 3: t.SetRects({0, sy, w, sy + 1}, {0, y, w, h}); break;
      default: t.SetRects({0, sy, w, sy + 1}, {0, 0, w, y}); break;
    }
    t.PaintFromNew();
    t.WaitFrame(start);
  }
}

}  // namespace gd
