#include "trans/piece_loop.h"

#include "trans/trans_thread.h"

namespace gd {

void RunPieceLoop(TTransThread& t, const std::function<bool()>& paint_frame) {
  for (;;) {
    const int64_t start = t.BeginFrame();
    if (!paint_frame() || TTransThread::StopRequested()) return;
    t.WaitFrame(start);
  }
}

bool PaintFoldFrame(TTransThread& t, std::span<TFold> folds) {
  bool more = false;
  for (TFold& fold : folds) {
    more |= fold.Step();
    t.SetRects(fold.ClipRect(), fold.FoldRect());
    t.PaintFromNew();
  }
  return more;
}

}  // namespace gd
