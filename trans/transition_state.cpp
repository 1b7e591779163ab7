/*
 * Defines the process-wide atomics of a transition, starting idle: 64 steps, flags false, no
 * worker.
 */
#include "trans/transition_state.h"

namespace gd {

std::atomic<int32_t> TransitionSteps{64};
std::atomic<bool> TransitionBusy{false};
std::atomic<bool> StopTransition{false};
std::atomic<bool> SkipTransition{false};
std::atomic<bool> NoFinalFrame{false};
std::atomic<TransitionThread*> ActiveTransition{nullptr};

}  // namespace gd
