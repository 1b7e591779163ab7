/*
 * Makes thumbnails for waiting list rows on background threads and hands them back through an
 * inbox. Start publishes the row flags and tops up the threads; Run takes rows one by one, decodes
 * each without holding the lock and queues the result until TakeResults empties the inbox. One
 * mutex guards the flags, the start count, the running count, the inbox and the loader records. A
 * thread cannot join itself, so it marks its record finished, and CollectFinished or the
 * destructor joins it later.
 */
#include "builder/ui/media_list/thumbnail_loader.h"


#include "package/media_kind.h"

namespace gd {

Thumbnail MakeThumbnail(const std::string& path,
                        const std::function<std::shared_ptr<const Bitmap32>(const std::string&)>& makePicture) {
  const MediaKind kind = MediaKindOf(path);
  if (kind == MediaKind::kFlash) return Thumbnail::Stock(StockThumbnail::kFlash);
  std::shared_ptr<const Bitmap32> picture;
  try {
    picture = makePicture(path);
  } catch (...) {
    // A decoder that throws counts as one that returned null, so a bad file costs only its own row
    // and the loader goes on to the next.
    picture.reset();
  }
  // A video the system decodes shows a frame of its own; others the video picture.
  if (!picture || picture->Width() <= 0) {
    return Thumbnail::Stock(kind == MediaKind::kVideo ? StockThumbnail::kVideo : StockThumbnail::kUnreadable);
  }
  return Thumbnail{StockThumbnail::kWaiting, std::move(picture)};
}

int ThumbnailLoaders::DefaultLoaderCount() {
  const unsigned cores = std::thread::hardware_concurrency();
  // 8 cores give 7 loaders; 2 cores give 1, and so does 0, which hardware_concurrency returns when
  // it cannot tell.
  return cores > 2 ? static_cast<int>(cores) - 1 : 1;
}

ThumbnailLoaders::ThumbnailLoaders(Hooks hooks) : hooks_(std::move(hooks)) {
  if (hooks_.loaders <= 0) hooks_.loaders = DefaultLoaderCount();
}

ThumbnailLoaders::~ThumbnailLoaders() {
  Stop();
  // Joined without the mutex, which a loader still needs to queue its last result and mark itself
  // finished.
  for (auto& loader : loaders_) loader->thread.join();
}

void ThumbnailLoaders::Stop() {
  std::lock_guard lock(mutex_);
  stopping_ = true;
}

void ThumbnailLoaders::Start(std::shared_ptr<ThumbnailFlags> flags) {
  CollectFinished();
  std::vector<Loader*> started;
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    flags_ = std::move(flags);
    ++starts_;
    while (running_ < static_cast<size_t>(hooks_.loaders)) {
      loaders_.push_back(std::make_unique<Loader>());
      started.push_back(loaders_.back().get());
      // Counted before the thread exists, so a WaitUntilIdle right after Start already waits for
      // it.
      ++running_;
    }
  }
  // Each thread is made outside the lock; a loader only reads its own record.
  for (Loader* loader : started) loader->thread = std::thread([this, loader] { Run(loader); });
}

void ThumbnailLoaders::Run(Loader* loader) {
  if (hooks_.threadStarted) hooks_.threadStarted();
  try {
    for (;;) {
      std::shared_ptr<ThumbnailFlags> flags;
      uint64_t seen = 0;
      {
        std::lock_guard lock(mutex_);
        if (stopping_) break;
        flags = flags_;
        // Read under the same lock as the flags, so the count belongs to the Start that set them.
        seen = starts_;
      }
      bool stopped = false;
      while (std::optional<ThumbnailFlags::TakenRow> row = flags->TakeNext()) {
        ThumbnailResult result{row->index, row->path, MakeThumbnail(row->path, hooks_.makePicture)};
        {
          std::lock_guard lock(mutex_);
          inbox_.push_back(std::move(result));
          stopped = stopping_;
        }
        if (hooks_.resultReady) hooks_.resultReady();
        if (stopped) break;
      }
      std::lock_guard lock(mutex_);
      // No row waited when this loader looked; a Start since may have added some.
      if (stopped || stopping_ || starts_ == seen) break;
    }
  } catch (...) {
    // A loader that fails ends quietly; its rows keep the waiting picture.
  }
  if (hooks_.threadEnding) hooks_.threadEnding();
  {
    std::lock_guard lock(mutex_);
    loader->finished = true;
    --running_;
  }
  idle_.notify_all();
}

void ThumbnailLoaders::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return running_ == 0; });
}

std::vector<ThumbnailResult> ThumbnailLoaders::TakeResults() {
  std::lock_guard lock(mutex_);
  std::vector<ThumbnailResult> results(std::make_move_iterator(inbox_.begin()), std::make_move_iterator(inbox_.end()));
  inbox_.clear();
  return results;
}

size_t ThumbnailLoaders::Running() {
  CollectFinished();
  std::lock_guard lock(mutex_);
  return loaders_.size();
}

void ThumbnailLoaders::CollectFinished() {
  std::vector<std::unique_ptr<Loader>> finished;
  {
    std::lock_guard lock(mutex_);
    for (auto it = loaders_.begin(); it != loaders_.end();) {
      if ((*it)->finished) {
        finished.push_back(std::move(*it));
        it = loaders_.erase(it);
      } else {
        ++it;
      }
    }
  }
  // Joined outside the lock; a finished loader has at most its idle notice left to send, so the
  // wait is short.
  for (auto& loader : finished) loader->thread.join();
}

}  // namespace gd
