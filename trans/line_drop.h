// The line drops (members 1..4): a fold uncovers the new picture while its leading
// line of pixels is stretched over the whole part not yet uncovered.
#pragma once

namespace gd {

class TransitionThread;

void RunLineDrop(TransitionThread& t, int member);

}  // namespace gd
