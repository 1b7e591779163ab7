// Renders the Media page's small preview on a worker thread, so that a large
// photo being decoded never holds up the window. Only the latest request
// counts: selecting through a list quickly renders the item that stays
// selected, not every item passed on the way.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "draw/bitmap32.h"

namespace gd {

class PreviewRenderQueue {
 public:
  struct Request {
    std::string path;
    int width = 0;
    int height = 0;
  };
  struct Result {
    Request request;
    std::shared_ptr<const Bitmap32> picture;  // null when the file could not be rendered
  };
  struct Hooks {
    std::function<void()> threadStarted;  // in the worker (COM)
    std::function<void()> threadEnding;
    std::function<std::shared_ptr<const Bitmap32>(const Request&)> render;
    // A result waits (called from the worker).
    std::function<void()> resultReady;
  };

  explicit PreviewRenderQueue(Hooks hooks);
  // Waits for a render under way, drops the rest.
  ~PreviewRenderQueue();
  PreviewRenderQueue(const PreviewRenderQueue&) = delete;
  PreviewRenderQueue& operator=(const PreviewRenderQueue&) = delete;

  // Replaces any request not yet started.
  void Render(Request request);
  // The results finished since the last call, oldest first.
  std::vector<Result> TakeResults();

 private:
  void Run();

  Hooks hooks_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<Request> pending_;
  std::vector<Result> results_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace gd
