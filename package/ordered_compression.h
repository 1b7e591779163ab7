// Compresses package members on worker threads while the caller takes them back
// in the order it gave them, so the stored bytes are exactly those a one-thread
// build makes. Workers only compress; whoever takes the results writes them.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace gd {

class OrderedCompression {
 public:
  // `threads` workers; 1 or less compresses on the caller's thread in Submit.
  explicit OrderedCompression(int threads);
  // Workers finish the member they are on; members not yet started are dropped.
  ~OrderedCompression();
  OrderedCompression(const OrderedCompression&) = delete;
  OrderedCompression& operator=(const OrderedCompression&) = delete;

  // One worker per core the system reports (at least 1).
  static int CoreCount();

  int Threads() const { return static_cast<int>(workers_.size()); }
  // Queues `data` to be stored compressed, or unchanged when `compress` is false.
  void Submit(std::vector<uint8_t> data, bool compress);
  // Members submitted and not taken yet.
  size_t Queued() const { return results_.size(); }
  bool OldestReady() const;
  // Waits for the oldest member and returns its stored bytes. Rethrows what its
  // compression threw.
  std::vector<uint8_t> TakeOldest();

 private:
  using Job = std::packaged_task<std::vector<uint8_t>()>;
  void Work();

  // Only the caller's thread touches the results.
  std::deque<std::future<std::vector<uint8_t>>> results_;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;  // guarded by mutex_
  bool stopping_ = false;  // guarded by mutex_
  std::vector<std::thread> workers_;
};

}  // namespace gd
