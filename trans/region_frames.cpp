/*
 * Keeps the uncovered state in the work picture, so a frame's region need only add to it.
 * RunRegionFrames asks the callback for a region, copies what is new in it and paints the whole
 * picture; the other functions help callbacks build regions.
 */
#include "trans/region_frames.h"

#include <vector>

#include "trans/trans_thread.h"

namespace gd {

void RunRegionFrames(TransitionThread& t, const RegionFrame& frame) {
  const Rect all = t.NewPicture().Bounds();
  t.WorkPicture().CopyRect(0, 0, t.OldPicture(), all);
  // The work picture only ever receives new pixels, so what the previous frame's
  // region uncovered needs no second copy.
  Region previous;
  bool last = false;
  for (int i = 0; !last && !TransitionThread::StopRequested(); ++i) {
    const int64_t start = t.BeginFrame();
    // The callback may set last here; this frame is still copied and painted before the loop ends.
    Region region = frame(i, last);
    CopyThroughRegion(t.WorkPicture(), t.NewPicture(), region.Subtract(previous));
    previous = std::move(region);
    t.SetRects(all, all);
    t.PaintFromWork();
    t.WaitFrame(start);
  }
}

Region Triangle(Point a, Point b, Point c) {
  const Point closed[] = {a, b, c, a};
  return Region::Polygon(closed, FillRule::kWinding);
}

Region UnionAll(std::span<const Region> parts) {
  if (parts.empty()) return Region();
  std::vector<Region> level(parts.begin(), parts.end());
  while (level.size() > 1) {
    std::vector<Region> next;
    next.reserve((level.size() + 1) / 2);
    for (size_t k = 0; k + 1 < level.size(); k += 2) next.push_back(level[k].Union(level[k + 1]));
    // An odd part moves up unmerged: five parts become three, then two, then one.
    if (level.size() % 2 == 1) next.push_back(std::move(level.back()));
    level = std::move(next);
  }
  return std::move(level.front());
}

}  // namespace gd
