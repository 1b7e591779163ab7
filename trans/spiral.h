// The spiral sweeps (members 1..2): a block an eighth of the picture in size walks
// a rectangular spiral, outward from the centre or inward from the top-left corner,
// and the new picture is painted under it.
#pragma once

namespace gd {

class TransitionThread;

void RunSpiral(TransitionThread& t, int member);

}  // namespace gd
