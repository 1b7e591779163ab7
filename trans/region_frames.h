// The frame loop of the families that uncover the new picture through a region
// built for each frame: each frame copies the new picture through its region into
// the work picture and paints the whole work picture.
#pragma once

#include <functional>
#include <span>

#include "draw/region.h"

namespace gd {

class TransitionThread;

// The region of frame i (0, 1, ...); sets `last` when the frame ends the effect. An
// empty region leaves the frame's work picture unchanged; the frame is still painted.
using RegionFrame = std::function<Region(int i, bool& last)>;

// Starts from the old picture in the work picture and plays frames until the last
// one or a stop request. Every frame, the last included, is followed by the wait.
void RunRegionFrames(TransitionThread& t, const RegionFrame& frame);

// The closed triangle through a, b and c, filled by the winding rule.
Region Triangle(Point a, Point b, Point c);

// The union of all `parts`, merged pairwise so that large unions stay cheap.
Region UnionAll(std::span<const Region> parts);

}  // namespace gd
