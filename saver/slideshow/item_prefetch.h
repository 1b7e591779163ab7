// The next still item of the slideshow, composed on a worker thread while the
// current one is on screen, so that at the step only the transition starts.
// At most one item is prefetched: one screen-sized picture besides the shown one.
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

class ItemPrefetch {
 public:
  // Composes the item; returns early (its result unused) once `cancelled` is set.
  using Compose = std::function<PrefetchedItem(const std::atomic<bool>& cancelled)>;

  ItemPrefetch() = default;
  ~ItemPrefetch() { Discard(); }
  ItemPrefetch(const ItemPrefetch&) = delete;
  ItemPrefetch& operator=(const ItemPrefetch&) = delete;

  // Starts composing item `index` for a screen of `width` x `height`, after
  // discarding any earlier prefetch.
  void Start(int index, int width, int height, Compose compose);
  // The prefetched item when it is `index` for that screen size, waiting for it
  // if it is still being composed; otherwise discards what there is.
  std::optional<PrefetchedItem> Take(int index, int width, int height);
  // Cancels and waits for the worker; nothing stays prefetched.
  void Discard();
  bool Holds() const { return index_ >= 0; }

 private:
  std::thread worker_;
  std::atomic<bool> cancelled_{false};
  PrefetchedItem result_;
  int index_ = -1;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace gd
