/*
 * Drives a caller's frame painter at a steady pace.
 */
#include "trans/piece_loop.h"

#include "trans/trans_thread.h"

namespace gd {

void RunPieceLoop(TransitionThread& t, const std::function<bool()>& paint_frame) {
  for (;;) {
    const int64_t start = t.BeginFrame();
    // Painting comes before the stop check, so one frame is painted even if a stop is already
    // requested.
    if (!paint_frame() || TransitionThread::StopRequested()) return;
    t.WaitFrame(start);
  }
}

bool PaintFoldFrame(TransitionThread& t, std::span<FoldPiece> folds) {
  bool more = false;
  for (FoldPiece& fold : folds) {
    more |= fold.Step();
    t.SetRects(fold.ClipRect(), fold.FoldRect());
    t.PaintFromNew();
  }
  return more;
}

}  // namespace gd
