#include "trans/start_transition.h"

#include <memory>
#include <thread>

#include "trans/trans_thread.h"
#include "trans/transition_state.h"

namespace gd {
namespace {

// The worker's thread handle; touched by the main thread only. The worker object
// itself belongs to the thread and is gone when its body ends.
struct WorkerSlot {
  std::thread thread;
  ~WorkerSlot() {
    // A program that did not call EndTransitionWorker must not be aborted at exit.
    if (thread.joinable()) thread.detach();
  }
};

WorkerSlot& Worker() {
  static WorkerSlot slot;
  return slot;
}

}  // namespace

void EndTransitionWorker(Dispatcher& sync) {
  WorkerSlot& worker = Worker();
  if (!worker.thread.joinable()) return;
  if (TransitionBusy.load(std::memory_order_acquire)) {
    StopTransition.store(true, std::memory_order_relaxed);
    // The worker may be waiting for a paint: keep the main thread's calls running.
    while (TransitionBusy.load(std::memory_order_acquire)) sync.ProcessMessages();
  }
  worker.thread.join();
}

void StartTransition(Canvas& target, const Bitmap32& new_picture, int effect, bool wait_until_done,
                     int steps, int frame_delay, Dispatcher& sync, std::function<void()> on_end) {
  EndTransitionWorker(sync);
  StopTransition.store(false, std::memory_order_relaxed);
  SkipTransition.store(false, std::memory_order_relaxed);
  TransitionBusy.store(true, std::memory_order_relaxed);
  TransitionSteps.store(steps, std::memory_order_relaxed);

  if (effect == 0) {
    try {
      target.Draw(new_picture.Bounds(), new_picture, new_picture.Bounds());
    } catch (...) {
      // Showing the picture is best effort; the caller goes on either way.
    }
    TransitionBusy.store(false, std::memory_order_release);
    return;
  }

  try {
    auto body = std::make_unique<TransitionThread>(effect, frame_delay, steps, new_picture, target, sync);
    // Published before the thread starts, so the worker's clearing cannot come first.
    ActiveTransition.store(body.get());
    Worker().thread = std::thread([body = std::move(body), &sync, on_end = std::move(on_end)]() mutable {
      body->Execute();
      body.reset();
      if (!on_end) return;
      try {
        sync.Post(std::move(on_end));
      } catch (...) {
        // Nothing is left to tell: the transition itself has ended.
      }
    });
  } catch (...) {
    ActiveTransition.store(nullptr);
    TransitionBusy.store(false, std::memory_order_release);
    throw;
  }

  if (wait_until_done) {
    while (TransitionBusy.load(std::memory_order_acquire)) sync.ProcessMessages();
  }
}

}  // namespace gd
