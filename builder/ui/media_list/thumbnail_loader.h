// Thumbnails made in the background. Every add, drop or open starts a loader
// thread; it takes the flag of a row still waiting before it loads the file, so
// several loaders never load one row twice, runs until no row waits, and pauses after
// each file (a quarter of the time the file took) so the window stays usable
// while hundreds of photos are decoded. Results go to an inbox that the
// user-interface thread empties when it is told to.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "builder/ui/media_list/media_list.h"

namespace gd {

struct ThumbnailResult {
  size_t index = 0;  // the row whose flag the loader took
  std::string path;  // the path that row held then
  Thumbnail thumbnail;
};

class ThumbnailLoaders {
 public:
  struct Hooks {
    // Runs first in each loader thread (thread priority, COM).
    std::function<void()> threadStarted;
    std::function<void()> threadEnding;
    // The file's own 72x54 picture, stretched (a video's standing frame); null
    // when it cannot be read.
    std::function<std::shared_ptr<const Bitmap32>(const std::string& path)> makePicture;
    // A result waits in the inbox (called from the loader thread).
    std::function<void()> resultReady;
  };

  explicit ThumbnailLoaders(Hooks hooks);
  // Stops the loaders at their next pause and waits for them.
  ~ThumbnailLoaders();
  ThumbnailLoaders(const ThumbnailLoaders&) = delete;
  ThumbnailLoaders& operator=(const ThumbnailLoaders&) = delete;

  // Starts a loader over the rows of `flags`.
  void Start(std::shared_ptr<ThumbnailFlags> flags);
  // The results that arrived since the last call, oldest first.
  std::vector<ThumbnailResult> TakeResults();
  // Loaders still running (finished ones are collected by Start and here).
  size_t Running();

 private:
  struct Loader {
    std::thread thread;
    bool finished = false;
  };
  void Run(Loader* loader, std::shared_ptr<ThumbnailFlags> flags);
  // Sleeps `ms`; false when the loaders are stopping.
  bool Pause(long long ms);
  void CollectFinished();

  Hooks hooks_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::deque<ThumbnailResult> inbox_;
  std::vector<std::unique_ptr<Loader>> loaders_;
};

// What a loader makes of one path, by its kind: the Flash stock picture, or the
// file's own picture (a video's standing frame), or else the video or the
// unreadable stock picture.
Thumbnail MakeThumbnail(const std::string& path,
                        const std::function<std::shared_ptr<const Bitmap32>(const std::string&)>& makePicture);

}  // namespace gd
