#include "builder/ui/media_list/preview_render_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>

namespace gd {
namespace {

// The worker renders the latest request; requests that were replaced while it
// was busy are never rendered, and the results arrive with their request.
TEST(PreviewRenderQueue, OnlyTheLatestWaitingRequestIsRendered) {
  std::mutex mutex;
  std::condition_variable changed;
  bool firstStarted = false;
  bool releaseFirst = false;
  int ready = 0;
  std::vector<std::string> rendered;
  PreviewRenderQueue::Hooks hooks;
  hooks.render = [&](const PreviewRenderQueue::Request& r) -> std::shared_ptr<const Bitmap32> {
    std::unique_lock lock(mutex);
    rendered.push_back(r.path);
    if (r.path == "first") {
      firstStarted = true;
      changed.notify_all();
      changed.wait(lock, [&] { return releaseFirst; });
    }
    if (r.path == "broken") throw std::runtime_error("cannot decode");
    return std::make_shared<Bitmap32>(r.width, r.height);
  };
  hooks.resultReady = [&] {
    std::lock_guard lock(mutex);
    ++ready;
    changed.notify_all();
  };
  PreviewRenderQueue queue(hooks);
  queue.Render({"first", 10, 8});
  {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return firstStarted; });
  }
  // While "first" renders, three more come; only the last one is rendered after it.
  queue.Render({"second", 10, 8});
  queue.Render({"broken", 10, 8});
  queue.Render({"third", 12, 9});
  {
    std::unique_lock lock(mutex);
    releaseFirst = true;
    changed.notify_all();
    changed.wait(lock, [&] { return ready == 2; });
  }
  const auto results = queue.TakeResults();
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].request.path, "first");
  EXPECT_EQ(results[1].request.path, "third");
  ASSERT_NE(results[1].picture, nullptr);
  EXPECT_EQ(results[1].picture->Width(), 12);
  EXPECT_EQ(rendered, (std::vector<std::string>{"first", "third"}));

  queue.Render({"broken", 1, 1});
  {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return ready == 3; });
  }
  const auto failed = queue.TakeResults();
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0].picture, nullptr);
}

}  // namespace
}  // namespace gd
