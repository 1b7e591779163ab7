// The engine's global state: one set per process, shared by every caller. The main
// thread writes the stop flags and the worker polls them without locks.
#pragma once

#include <atomic>
#include <cstdint>

namespace gd {

class TransitionThread;

// Step count of the transition being started or running.
extern std::atomic<int32_t> TransitionSteps;
// True from the start of StartTransition until the worker has finished.
extern std::atomic<bool> TransitionBusy;
// Requests to end the running transition; every start clears both.
extern std::atomic<bool> StopTransition;
extern std::atomic<bool> SkipTransition;
// When set at the end of a transition its final full copy is left out. The engine
// never clears it.
extern std::atomic<bool> NoFinalFrame;
// The running worker, or null. Only compare it with null outside the worker: the
// object is gone once TransitionBusy is false.
extern std::atomic<TransitionThread*> ActiveTransition;

}  // namespace gd
