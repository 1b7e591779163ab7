// "Crossfade" (member 1) and "Fade To Black" (member 2): whole pictures blended
// with a growing opacity.
#pragma once

namespace gd {

class TransitionThread;

void RunFades(TransitionThread& t, int member);

}  // namespace gd
