// Thumbnails made in the background. Every add, drop or open sets loader
// threads going over the list, one per core but the one the window keeps (at
// least one): each takes the flag of a row still waiting before it loads the
// file, so no row is loaded twice, and ends when no row waits. They run at the
// lowest priority, so the window, on its own core, always answers at once while
// hundreds of photos are decoded. Results go to an inbox that the
// user-interface thread empties when it is told to.
#pragma once

#include <condition_variable>
#include <cstdint>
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
    // Loader threads at most; 0: the cores less one, at least one.
    int loaders = 0;
  };

  explicit ThumbnailLoaders(Hooks hooks);
  // Stops the loaders after their current file and waits for them.
  ~ThumbnailLoaders();
  ThumbnailLoaders(const ThumbnailLoaders&) = delete;
  ThumbnailLoaders& operator=(const ThumbnailLoaders&) = delete;

  // Sets the loaders going over the rows of `flags`: as many more as the
  // count allows, and those still running take the new rows too.
  void Start(std::shared_ptr<ThumbnailFlags> flags);
  // The results that arrived since the last call, oldest first.
  std::vector<ThumbnailResult> TakeResults();
  // Loaders still running (finished ones are collected by Start and here).
  size_t Running();
  // Asks the loaders to end after their current file, without waiting.
  void Stop();
  // Waits until no loader runs: every row of the last Start was taken.
  void WaitUntilIdle();

  // The loader count `Hooks::loaders` = 0 stands for on this machine.
  static int DefaultLoaderCount();

 private:
  struct Loader {
    std::thread thread;
    bool finished = false;
  };
  void Run(Loader* loader);
  void CollectFinished();

  Hooks hooks_;
  std::mutex mutex_;
  std::condition_variable idle_;
  bool stopping_ = false;
  // The rows the loaders take from, and how often Start was called: a loader
  // that found no row ends only if no Start came since it looked.
  std::shared_ptr<ThumbnailFlags> flags_;
  uint64_t starts_ = 0;
  size_t running_ = 0;
  std::deque<ThumbnailResult> inbox_;
  std::vector<std::unique_ptr<Loader>> loaders_;
};

// What a loader makes of one path, by its kind: the Flash stock picture, or the
// file's own picture (a video's standing frame), or else the video or the
// unreadable stock picture.
Thumbnail MakeThumbnail(const std::string& path,
                        const std::function<std::shared_ptr<const Bitmap32>(const std::string&)>& makePicture);

}  // namespace gd
