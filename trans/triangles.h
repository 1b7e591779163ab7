// The triangle reveals (members 1..19): each frame uncovers the new picture under a
// union of triangles that grow from corners, edges or the centre, or turn about a
// corner or the centre.
#pragma once

#include "draw/region.h"

namespace gd {

class TransitionThread;

// The region of frame i of `member` for a width x height picture and `steps` steps.
Region TriangleRegion(int member, int i, int width, int height, int steps);

// The frame index "Triangles" (member 11) uses in frame i: once past half the steps
// it jumps beyond the last one, which ends the member.
int TrianglesFrameIndex(int i, int steps);

void RunTriangles(TransitionThread& t, int member);

}  // namespace gd
