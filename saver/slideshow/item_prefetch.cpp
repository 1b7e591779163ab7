#include "saver/slideshow/item_prefetch.h"

#include <utility>

namespace gd {

void ItemPrefetch::Start(const PrefetchKey& key, Compose compose) {
  Discard();
  key_ = key;
  cancelled_ = false;
  // The worker writes only result_, which the main thread reads after join().
  worker_ = std::thread([this, compose = std::move(compose)] { result_ = compose(cancelled_); });
}

std::optional<PrefetchedItem> ItemPrefetch::Take(const PrefetchKey& key) {
  if (key_.item < 0 || !(key == key_)) {
    Discard();
    return std::nullopt;
  }
  worker_.join();
  key_ = PrefetchKey{};
  return std::exchange(result_, PrefetchedItem{});
}

void ItemPrefetch::Discard() {
  cancelled_ = true;
  if (worker_.joinable()) worker_.join();
  result_ = PrefetchedItem{};
  key_ = PrefetchKey{};
}

}  // namespace gd
