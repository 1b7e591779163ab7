#include "trans/fades.h"

#include <algorithm>

#include "draw/mix.h"
#include "trans/trans_thread.h"

namespace gd {

void RunFades(TransitionThread& t, int member) {
  // Three opacity units per step, so the two halves of "Fade To Black" fit the steps.
  const int d = std::max(765 / t.Steps(), 1);
  const Rect all = t.NewPicture().Bounds();
  for (int v = d; v < 255 && !TransitionThread::StopRequested(); v += d) {
    const int64_t start = t.BeginFrame();
    if (member == 1) {
      t.PaintMix(static_cast<uint8_t>(v));
    } else {
      if (v > 126) {
        // Second half: the new picture rises from black.
        FadeFromBlack(t.WorkPicture(), t.NewPicture(), static_cast<uint8_t>(std::min(255, 2 * v - 254)));
      } else {
        FadeFromBlack(t.WorkPicture(), t.OldPicture(), static_cast<uint8_t>(255 - 2 * v));
      }
      t.SetRects(all, all);
      t.PaintFromWork();
    }
    t.WaitFrame(start);
  }
}

}  // namespace gd
