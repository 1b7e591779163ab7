#include "package/ordered_compression.h"

#include <chrono>

#include "package/zlib_block.h"

namespace gd {

OrderedCompression::OrderedCompression(int threads) {
  if (threads <= 1) return;
  workers_.reserve(static_cast<size_t>(threads));
  for (int k = 0; k < threads; ++k) workers_.emplace_back([this] { Work(); });
}

OrderedCompression::~OrderedCompression() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    jobs_.clear();  // their futures report a broken promise, and nobody asks any more
  }
  wake_.notify_all();
  for (std::thread& t : workers_) t.join();
}

int OrderedCompression::CoreCount() {
  const unsigned cores = std::thread::hardware_concurrency();
  return cores == 0 ? 1 : static_cast<int>(cores);
}

void OrderedCompression::Submit(std::vector<uint8_t> data, bool compress) {
  Job job([data = std::move(data), compress]() mutable {
    if (!compress) return std::move(data);
    std::vector<uint8_t> stored = CompressBlock(data);
    // The unpacked bytes go as soon as they are compressed, not when taken.
    std::vector<uint8_t>().swap(data);
    return stored;
  });
  results_.push_back(job.get_future());
  if (workers_.empty() || !compress) {
    job();  // nothing to gain from a worker
    return;
  }
  {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

bool OrderedCompression::OldestReady() const {
  return !results_.empty() &&
         results_.front().wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::vector<uint8_t> OrderedCompression::TakeOldest() {
  std::future<std::vector<uint8_t>> oldest = std::move(results_.front());
  results_.pop_front();
  return oldest.get();
}

void OrderedCompression::Work() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    job();  // a failure lands in the job's future
  }
}

}  // namespace gd
