#include "trans/boxes.h"

#include <algorithm>

#include "trans/rounding.h"
#include "trans/trans_thread.h"

namespace gd {

Rect CentredBox(int f, int width, int height) {
  const int wh = width / 2, hh = height / 2;
  const int g = RoundEven(f * (static_cast<double>(height) / width));
  // The last box may reach past the edges when the step does not divide W / 2; a
  // copy is clipped there anyway.
  return Rect{wh - f, hh - g, wh + f, hh + g}.Intersect({0, 0, width, height});
}

void RunBoxOut(TransitionThread& t, int /*member*/) {
  const int w = t.Width(), h = t.Height();
  const int d = std::max(w / t.Steps(), 1);
  for (int f = d; f < w / 2 + d && !TransitionThread::StopRequested(); f += d) {
    const int64_t start = t.BeginFrame();
    const Rect box = CentredBox(f, w, h);
    t.SetRects(box, box);
    t.PaintFromNew();
    t.WaitFrame(start);
  }
}

void RunBoxIn(TransitionThread& t, int /*member*/) {
  const int w = t.Width(), h = t.Height();
  const int d = std::max(w / t.Steps(), 1);
  const Rect all = t.NewPicture().Bounds();
  Bitmap32& work = t.WorkPicture();
  work.CopyRect(0, 0, t.NewPicture(), all);
  Rect previous;
  for (int f = w / 2; f > 0 && !TransitionThread::StopRequested(); f -= d) {
    const int64_t start = t.BeginFrame();
    const Rect box = CentredBox(f, w, h);
    // Outside the last box the work picture already shows the new picture.
    work.CopyRect(previous.left, previous.top, t.NewPicture(), previous);
    work.CopyRect(box.left, box.top, t.OldPicture(), box);
    previous = box;
    t.SetRects(all, all);
    t.PaintFromWork();
    t.WaitFrame(start);
  }
}

}  // namespace gd
