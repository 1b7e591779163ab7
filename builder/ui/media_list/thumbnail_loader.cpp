#include "builder/ui/media_list/thumbnail_loader.h"

#include <chrono>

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
    picture.reset();
  }
  // A video the system decodes shows a frame of its own; others the video picture.
  if (!picture || picture->Width() <= 0) {
    return Thumbnail::Stock(kind == MediaKind::kVideo ? StockThumbnail::kVideo : StockThumbnail::kUnreadable);
  }
  return Thumbnail{StockThumbnail::kWaiting, std::move(picture)};
}

ThumbnailLoaders::ThumbnailLoaders(Hooks hooks) : hooks_(std::move(hooks)) {}

ThumbnailLoaders::~ThumbnailLoaders() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& loader : loaders_) loader->thread.join();
}

void ThumbnailLoaders::Start(std::shared_ptr<ThumbnailFlags> flags) {
  CollectFinished();
  auto loader = std::make_unique<Loader>();
  Loader* raw = loader.get();
  {
    std::lock_guard lock(mutex_);
    loaders_.push_back(std::move(loader));
  }
  raw->thread = std::thread([this, raw, flags = std::move(flags)] { Run(raw, flags); });
}

void ThumbnailLoaders::Run(Loader* loader, std::shared_ptr<ThumbnailFlags> flags) {
  using Clock = std::chrono::steady_clock;
  if (hooks_.threadStarted) hooks_.threadStarted();
  try {
    while (std::optional<ThumbnailFlags::TakenRow> row = flags->TakeNext()) {
      const Clock::time_point began = Clock::now();
      ThumbnailResult result{row->index, row->path, MakeThumbnail(row->path, hooks_.makePicture)};
      {
        std::lock_guard lock(mutex_);
        inbox_.push_back(std::move(result));
      }
      if (hooks_.resultReady) hooks_.resultReady();
      const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - began).count();
      if (!Pause(took > 0 ? took / 4 : 30)) break;
    }
  } catch (...) {
    // A loader that fails ends quietly; its rows keep the waiting picture.
  }
  if (hooks_.threadEnding) hooks_.threadEnding();
  std::lock_guard lock(mutex_);
  loader->finished = true;
}

bool ThumbnailLoaders::Pause(long long ms) {
  std::unique_lock lock(mutex_);
  return !wake_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping_; });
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
  for (auto& loader : finished) loader->thread.join();
}

}  // namespace gd
