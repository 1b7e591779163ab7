// The next still item of the slideshow, composed on a worker thread while the
// current one is on screen, so that at the step only the transition starts.
// At most one item is prefetched: one screen-sized picture besides the shown ones.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <thread>

#include "draw/bitmap32.h"
#include "draw/rect.h"

namespace gd {

// An item composed ahead: background, item, logo and label.
struct PrefetchedItem {
  bool drawn = false;  // false: the item could not be decoded (the screen keeps its picture)
  Bitmap32 picture;
  Rect pictureRect;
  // With new random colours for every item: the background drawn with them.
  struct NewBackground {
    Bitmap32 picture;
    int32_t color1 = 0;
    int32_t color2 = 0;
    int32_t gradientNumber = 1;
  };
  std::optional<NewBackground> background;
};

// What an item is composed for: the item, the screen it goes to and that
// screen's size.
struct PrefetchKey {
  int item = -1;
  int screen = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PrefetchKey&) const = default;
};

class ItemPrefetch {
 public:
  // Composes the item; returns early (its result unused) once `cancelled` is set.
  using Compose = std::function<PrefetchedItem(const std::atomic<bool>& cancelled)>;

  ItemPrefetch() = default;
  ~ItemPrefetch() { Discard(); }
  ItemPrefetch(const ItemPrefetch&) = delete;
  ItemPrefetch& operator=(const ItemPrefetch&) = delete;

  // Starts composing the item of `key`, after discarding any earlier prefetch.
  void Start(const PrefetchKey& key, Compose compose);
  // The prefetched item when it was composed for `key` (the same item for the
  // same screen at the same size), waiting for it if it is still being
  // composed; otherwise discards what there is.
  std::optional<PrefetchedItem> Take(const PrefetchKey& key);
  // Cancels and waits for the worker; nothing stays prefetched.
  void Discard();
  bool Holds() const { return key_.item >= 0; }

 private:
  std::thread worker_;
  std::atomic<bool> cancelled_{false};
  PrefetchedItem result_;
  PrefetchKey key_;
};

}  // namespace gd
