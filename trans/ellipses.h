// The ellipse reveals (members 1..6): the new picture grows inside a rounded shape
// from the centre or from an edge, or the old picture shrinks inside one.
#pragma once

#include "draw/region.h"

namespace gd {

class TransitionThread;

// The region of frame i of `member` for a width x height picture and `steps` steps;
// sets `last` on the member's last frame.
Region EllipseRegion(int member, int i, int width, int height, int steps, bool& last);

void RunEllipses(TransitionThread& t, int member);

}  // namespace gd
