// Compresses package members on worker threads while the caller takes them back
// in the order it gave them, so the stored bytes are exactly those a one-thread
// build makes. Workers only try and compress; whoever takes the results writes
// them.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "package/binary_file.h"

namespace gd {

// How a member is to be stored.
enum class Storing {
  kAsItIs,
  kCompressed,
  kCompressedIfItPays,  // raw where zlib saves too little on the trial (CompressIfItPays)
};

// A member's bytes as they go into the package: in memory, or left in its file.
struct StoredBytes {
  std::vector<uint8_t> bytes;
  bool compressed = false;  // a zlib stream, else the member's own bytes
  InputFile file;           // open: the member is stored raw, copied from here
};

class OrderedCompression {
 public:
  // `threads` workers, at least one: the caller only queues members and takes
  // them back, so it can do other things (write, answer a stop) meanwhile.
  explicit OrderedCompression(int threads);
  // Members not yet started are dropped; those being compressed are abandoned
  // within a slice of zlib's work (CompressBlock's stop).
  ~OrderedCompression();
  OrderedCompression(const OrderedCompression&) = delete;
  OrderedCompression& operator=(const OrderedCompression&) = delete;

  // One worker per core the system reports (at least 1).
  static int CoreCount();

  int Threads() const { return static_cast<int>(workers_.size()); }
  // Queues `data` to be stored as `how` says.
  void Submit(std::vector<uint8_t> data, Storing how);
  // Queues a member larger than a trial block that is still in its `file`, and
  // its trial block (TrialRangeOf), read from it: where the trial pays, a worker
  // reads the file whole and compresses it, else the file comes back unread, to
  // be copied. A file that can then not be read whole fails its member.
  void SubmitTrial(InputFile file, std::vector<uint8_t> trialBlock);
  // Members submitted and not taken yet.
  size_t Queued() const { return results_.size(); }
  bool OldestReady() const;
  // Waits at most `timeout` for the oldest member; whether it is ready.
  bool WaitForOldest(std::chrono::milliseconds timeout) const;
  // Waits for the oldest member and returns its stored bytes. Rethrows what its
  // compression threw (std::runtime_error for a file that failed).
  StoredBytes TakeOldest();

 private:
  using Job = std::packaged_task<StoredBytes()>;
  // Runs a job that compresses: on a worker, or here without one.
  void Queue(Job job);
  void Work();

  // Only the caller's thread touches the results.
  std::deque<std::future<StoredBytes>> results_;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;  // guarded by mutex_
  bool stopping_ = false;  // guarded by mutex_
  std::atomic<bool> abandon_{false};  // set when the results are no longer wanted
  std::vector<std::thread> workers_;
};

}  // namespace gd
