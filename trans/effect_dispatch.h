// Which family routine paints which effect.
#pragma once

namespace gd {

class TransitionThread;

// Plays `effect` (1..120) with its family routine; anything else paints nothing.
void PlayEffectFamily(TransitionThread& t, int effect);

}  // namespace gd
