#include "saver/slideshow/item_prefetch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace gd {
namespace {

// A compose job the test releases when it wants, to catch a Take that does not wait.
struct Gate {
  std::mutex mutex;
  std::condition_variable changed;
  bool open = false;
  bool started = false;
  std::atomic<int> runs{0};
  std::atomic<bool> sawCancel{false};

  ItemPrefetch::Compose Job(uint8_t colour) {
    return [this, colour](const std::atomic<bool>& cancelled) {
      ++runs;
      std::unique_lock lock(mutex);
      started = true;
      changed.notify_all();
      // Cancelling sets only the flag (the real job polls it between stages): look at it often.
      while (!open && !cancelled) changed.wait_for(lock, std::chrono::milliseconds(1));
      PrefetchedItem item;
      if (cancelled) {
        sawCancel = true;
        return item;
      }
      item.drawn = true;
      item.picture.SetSize(4, 3, MakePixel(colour, 0, 0));
      item.pictureRect = Rect{1, 1, 3, 2};
      return item;
    };
  }
  void Open() {
    std::lock_guard lock(mutex);
    open = true;
    changed.notify_all();
  }
  void WaitStarted() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return started; });
  }
};

TEST(ItemPrefetch, TakeWaitsForTheItemItWasAskedForAndGivesItOnce) {
  Gate gate;
  ItemPrefetch prefetch;
  prefetch.Start({3, 0, 800, 600}, gate.Job(200));
  gate.WaitStarted();
  EXPECT_TRUE(prefetch.Holds());
  std::thread opener([&] { gate.Open(); });
  const auto item = prefetch.Take({3, 0, 800, 600});
  opener.join();
  ASSERT_TRUE(item);
  EXPECT_TRUE(item->drawn);
  ASSERT_EQ(item->picture.Width(), 4);
  EXPECT_EQ(item->picture.At(0, 0), MakePixel(200, 0, 0));
  EXPECT_EQ(item->pictureRect.right, 3);
  EXPECT_FALSE(prefetch.Holds());
  EXPECT_FALSE(prefetch.Take({3, 0, 800, 600}));  // taken once only
  EXPECT_EQ(gate.runs, 1);
}

TEST(ItemPrefetch, AnotherItemAnotherScreenOrAnotherScreenSizeDiscardsTheCancelledWork) {
  struct Case {
    const char* what;
    PrefetchKey key;
  };
  const Case cases[] = {
      {"the order went another way (Back)", {4, 1, 800, 600}},
      {"the item goes to another screen of the same size", {3, 2, 800, 600}},
      {"the screen changed its width", {3, 1, 1024, 600}},
      {"the screen changed its height", {3, 1, 800, 768}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Gate gate;
    ItemPrefetch prefetch;
    prefetch.Start({3, 1, 800, 600}, gate.Job(10));
    gate.WaitStarted();
    // The worker is still composing: the mismatch must cancel it rather than wait for it to finish.
    EXPECT_FALSE(prefetch.Take(c.key));
    EXPECT_TRUE(gate.sawCancel);
    EXPECT_FALSE(prefetch.Holds());
  }
}

TEST(ItemPrefetch, StartingAgainReplacesTheEarlierItemAndDestructionJoinsTheWorker) {
  Gate first, second, third;
  {
    ItemPrefetch prefetch;
    prefetch.Start({1, 0, 640, 480}, first.Job(1));
    first.WaitStarted();
    prefetch.Start({2, 0, 640, 480}, second.Job(2));  // cancels and joins the first
    EXPECT_TRUE(first.sawCancel);
    EXPECT_FALSE(prefetch.Take({1, 0, 640, 480}));  // the first is gone, and asking for it drops the second
    EXPECT_TRUE(second.sawCancel);

    prefetch.Start({5, 0, 640, 480}, third.Job(3));
    third.WaitStarted();
  }  // destroyed while the worker waits: it must be cancelled and joined, not left running
  EXPECT_TRUE(third.sawCancel);
}

}  // namespace
}  // namespace gd
