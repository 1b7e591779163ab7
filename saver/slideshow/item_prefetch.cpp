/*
 * Runs one compose call at a time on a worker thread. The worker is joined before result_ is read
 * or reset, so the two threads do not use it together; index_ is -1 while nothing is held.
 */
#include "saver/slideshow/item_prefetch.h"

#include <utility>

namespace gd {

void ItemPrefetch::Start(int index, int width, int height, Compose compose) {
  Discard();
  index_ = index;
  width_ = width;
  height_ = height;
  cancelled_ = false;
  // The worker writes only result_, which the main thread reads after join().
  worker_ = std::thread([this, compose = std::move(compose)] { result_ = compose(cancelled_); });
}

std::optional<PrefetchedItem> ItemPrefetch::Take(int index, int width, int height) {
  if (index_ < 0 || index != index_ || width != width_ || height != height_) {
    Discard();
    return std::nullopt;
  }
  worker_.join();
  index_ = -1;
  return std::exchange(result_, PrefetchedItem{});
}

void ItemPrefetch::Discard() {
  // Set before the join, so that a compose call that checks the flag can end early.
  cancelled_ = true;
  if (worker_.joinable()) worker_.join();
  result_ = PrefetchedItem{};
  index_ = -1;
}

}  // namespace gd
