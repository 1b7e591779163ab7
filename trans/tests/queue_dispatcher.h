// The test's main loop: calls sent by the worker wait in a queue until the test's
// thread runs them, as a window's message queue would.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

#include "trans/dispatcher.h"

namespace gd::testing {

class QueueDispatcher : public Dispatcher {
 public:
  void Send(const std::function<void()>& call) override {
    if (std::this_thread::get_id() == main_) {
      call();
      return;
    }
    std::promise<void> done;
    std::future<void> result = done.get_future();
    Post([&] {
      try {
        call();
        done.set_value();
      } catch (...) {
        done.set_exception(std::current_exception());
      }
    });
    result.get();
  }

  void Post(std::function<void()> call) override {
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(std::move(call));
    }
    ready_.notify_one();
  }

  void ProcessMessages() override {
    std::unique_lock lock(mutex_);
    ready_.wait_for(lock, std::chrono::milliseconds(1), [&] { return !queue_.empty(); });
    while (!queue_.empty()) {
      std::function<void()> call = std::move(queue_.front());
      queue_.pop_front();
      lock.unlock();
      call();
      lock.lock();
    }
  }

  // Runs the loop until `done` holds; false when `timeout` passed first.
  bool RunUntil(const std::function<bool()>& done,
                std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      ProcessMessages();
    }
    return true;
  }

 private:
  const std::thread::id main_ = std::this_thread::get_id();
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::function<void()>> queue_;
};

}  // namespace gd::testing
