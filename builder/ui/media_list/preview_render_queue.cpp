/*
 * Hands the newest request to one worker thread through a single slot and collects finished
 * pictures in a list until TakeResults empties it.
 */
#include "builder/ui/media_list/preview_render_queue.h"

#include <utility>

namespace gd {

// `worker_` is declared last, so the mutex, condition and slots exist before Run starts using
// them.
PreviewRenderQueue::PreviewRenderQueue(Hooks hooks) : hooks_(std::move(hooks)), worker_([this] { Run(); }) {}

PreviewRenderQueue::~PreviewRenderQueue() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    pending_.reset();
  }
  wake_.notify_all();
  worker_.join();
}

void PreviewRenderQueue::Render(Request request) {
  {
    std::lock_guard lock(mutex_);
    pending_ = std::move(request);
  }
  wake_.notify_all();
}

std::vector<PreviewRenderQueue::Result> PreviewRenderQueue::TakeResults() {
  std::lock_guard lock(mutex_);
  return std::exchange(results_, {});
}

void PreviewRenderQueue::Run() {
  if (hooks_.threadStarted) hooks_.threadStarted();
  for (;;) {
    Request request;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || pending_; });
      // Stopping wins over a pending request.
      if (stopping_) break;
      request = std::move(*pending_);
      pending_.reset();
    }
    std::shared_ptr<const Bitmap32> picture;
    try {
      // Rendered without the lock, so Render and TakeResults need not wait for it.
      picture = hooks_.render(request);
    } catch (...) {
      // A file that cannot be previewed gives no picture.
    }
    {
      std::lock_guard lock(mutex_);
      results_.push_back(Result{std::move(request), std::move(picture)});
    }
    // Called after unlocking, so the hook may itself call TakeResults.
    if (hooks_.resultReady) hooks_.resultReady();
  }
  if (hooks_.threadEnding) hooks_.threadEnding();
}

}  // namespace gd
