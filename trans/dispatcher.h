// Runs calls on the main thread for the transition worker, which never paints
// itself. On Windows: messages to a hidden window of the main thread.
#pragma once

#include <functional>

namespace gd {

class Dispatcher {
 public:
  virtual ~Dispatcher() = default;
  // Worker side: runs `call` on the main thread and returns when it is done. An
  // exception thrown by `call` comes back out of Send.
  virtual void Send(const std::function<void()>& call) = 0;
  // Worker side: queues `call` for the main thread and returns at once.
  virtual void Post(std::function<void()> call) = 0;
  // Main side: runs what is waiting, waiting briefly when nothing is.
  virtual void ProcessMessages() = 0;
};

// Runs every call at once on the calling thread: for transitions run without a
// worker, such as benchmarks and frame-by-frame tests.
class InlineDispatcher : public Dispatcher {
 public:
  void Send(const std::function<void()>& call) override { call(); }
  void Post(std::function<void()> call) override { call(); }
  void ProcessMessages() override {}
};

}  // namespace gd
