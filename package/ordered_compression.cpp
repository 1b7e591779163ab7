/*
 * Runs compression jobs on a pool of threads and hands the results back in submission order. Each
 * submission appends a future to results_, which keeps the order, while the workers take jobs from
 * jobs_ under mutex_ and may finish them in a different sequence. The caller waits on the front
 * future only.
 */
#include "package/ordered_compression.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>

#include "package/compression_trial.h"
#include "package/zlib_block.h"

namespace gd {

OrderedCompression::OrderedCompression(int threads) {
  const int count = std::max(threads, 1);
  workers_.reserve(static_cast<size_t>(count));
  for (int k = 0; k < count; ++k) workers_.emplace_back([this] { Work(); });
}

OrderedCompression::~OrderedCompression() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    jobs_.clear();  // their futures report a broken promise, and nobody asks any more
  }
  // Running jobs hold a pointer to this flag as their stop, so the joins below need not wait for a
  // whole member.
  abandon_.store(true, std::memory_order_relaxed);
  wake_.notify_all();
  for (std::thread& t : workers_) t.join();
}

int OrderedCompression::CoreCount() {
  const unsigned cores = std::thread::hardware_concurrency();
  return cores == 0 ? 1 : static_cast<int>(cores);
}

void OrderedCompression::Submit(std::vector<uint8_t> data, Storing how) {
  if (how == Storing::kAsItIs) {
    // Nothing to gain from a worker.
    std::promise<StoredBytes> done;
    done.set_value(StoredBytes{std::move(data), false, {}});
    // An already fulfilled future takes its place in the queue, so raw members keep their turn.
    results_.push_back(done.get_future());
    return;
  }
  Queue(Job([data = std::move(data), how, stop = &abandon_]() mutable {
    std::optional<std::vector<uint8_t>> compressed =
        how == Storing::kCompressed ? CompressBlock(data, stop) : CompressIfItPays(data, stop);
    if (!compressed) return StoredBytes{std::move(data), false, {}};
    // The unpacked bytes go as soon as they are compressed, not when taken.
    std::vector<uint8_t>().swap(data);
    return StoredBytes{std::move(*compressed), true, {}};
  }));
}

void OrderedCompression::SubmitTrial(InputFile file, std::vector<uint8_t> trialBlock) {
  Queue(Job([file = std::move(file), trialBlock = std::move(trialBlock), stop = &abandon_]() mutable {
    if (!TrialPays(trialBlock)) return StoredBytes{{}, false, std::move(file)};
    std::vector<uint8_t> whole(static_cast<size_t>(file.Size()));
    if (!file.ReadAt(0, whole)) throw std::runtime_error("cannot read a member's file");
    return StoredBytes{CompressBlock(whole, stop), true, {}};
  }));
}

void OrderedCompression::Queue(Job job) {
  // The future must be taken first: the job is moved away below, and a worker may then run it at
  // once.
  results_.push_back(job.get_future());
  {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

bool OrderedCompression::OldestReady() const { return WaitForOldest(std::chrono::milliseconds(0)); }

// False too when nothing is queued, so a caller looping until true must have a member outstanding.
bool OrderedCompression::WaitForOldest(std::chrono::milliseconds timeout) const {
  return !results_.empty() && results_.front().wait_for(timeout) == std::future_status::ready;
}

// Needs a queued member: front() of an empty deque is undefined.
StoredBytes OrderedCompression::TakeOldest() {
  std::future<StoredBytes> oldest = std::move(results_.front());
  results_.pop_front();
  return oldest.get();
}

void OrderedCompression::Work() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      // The condition is tested before sleeping, so a job queued while every worker was busy isn't
      // missed.
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    job();  // a failure lands in the job's future
  }
}

}  // namespace gd
