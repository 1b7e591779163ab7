/*
 * Decides the order of the slideshow's items and how long each stays. Start sets the first index;
 * each later ChooseNextCounter call moves on from it, while Back first resets the position to the
 * previous item. Sequential order computes the index; the other orders draw from a bag of indices
 * that is filled when empty.
 */
#include "saver/slideshow/slideshow_sequence.h"

#include <algorithm>
#include <cstdint>

#include "package/media_kind.h"

namespace gd {

namespace {

}  // namespace

TransitionChoice ChooseTransition(const std::string& defaultSelection, int32_t defaultSpeed,
                                  const std::string& itemSelection, int32_t itemSpeed) {
  if (itemSpeed != -1) return {itemSelection, itemSpeed};
  return {defaultSelection, defaultSpeed};
}

bool IsFlashExtension(const std::string& extension) {
  return MediaKindOfExtension(std::string_view(extension).substr(0, 5)) == MediaKind::kFlash;
}

DisplayOrder KnownDisplayOrder(int32_t stored) {
  switch (stored) {
    case kRandomOrder:
      return kRandomOrder;
    case kShuffleOrder:
      return kShuffleOrder;
    default:
      return kSequentialOrder;
  }
}

// Keeps a reference to the generator, which must outlive this object.
SlideshowSequence::SlideshowSequence(std::vector<SequenceItem> items, int32_t order, bool splashStart,
                                     std::mt19937& random)
    : items_(std::move(items)), order_(KnownDisplayOrder(order)), splashStart_(splashStart), random_(random) {}

void SlideshowSequence::Start(std::string& effectSelection) {
  nextItem_ = -1;
  // Index 0 is set directly because ChooseNextCounter would reject it with a splash item.
  if (splashStart_ && !items_.empty()) nextItem_ = 0;
  else ChooseNextCounter(effectSelection);
}

void SlideshowSequence::RefillBag(int saved) {
  const int n = ItemCount();
  orderBag_.resize(static_cast<size_t>(n));
  for (int k = 0; k < n; ++k) orderBag_[static_cast<size_t>(k)] = k;
  // Needs n of at least 1, which ChooseNextCounter checks before calling.
  std::uniform_int_distribution<int> pick(0, n - 1);
  // Swap random pairs until well mixed and the last entry (the next item) is not
  // the item just shown.
  for (int i = 1;; ++i) {
    const int a = pick(random_);
    const int b = pick(random_);
    std::swap(orderBag_[static_cast<size_t>(a)], orderBag_[static_cast<size_t>(b)]);
    // With one item the last entry could equal `saved` for ever, so n < 2 ends the loop.
    if (n < 2 || (i > 3 * n && orderBag_.back() != saved)) break;
  }
}

void SlideshowSequence::ChooseNextCounter(std::string& effectSelection) {
  const int n = ItemCount();
  const int saved = nextItem_;
  previousItem_ = nextItem_;
  if (n > 0) {
    do {
      if (order_ == kSequentialOrder) {
        if (!backRequested_) {
          nextItem_ = (nextItem_ + 1) % n;
        } else {
          nextItem_ = (nextItem_ - 1) % n;
          // The remainder keeps its sign: from 0 with n = 3, -1 % 3 is -1 and wraps to 2.
          if (nextItem_ < 0) nextItem_ = n - 1;
        }
      } else {
        if (orderBag_.empty()) RefillBag(saved);
        nextItem_ = orderBag_.back();
        // Random order uses up the bag, then mixes a new one; shuffle order rotates it and so
        // repeats one permutation: {2, 0, 1} gives 1, 2, 0, then 1 again.
        if (order_ == kRandomOrder) orderBag_.pop_back();
        else std::rotate(orderBag_.begin(), orderBag_.begin() + 1, orderBag_.end());
      }
      // With a splash item, index 0 is never chosen again.
    } while (n > 1 && splashStart_ && nextItem_ <= 0);
  }
  // `saved` is 0 when leaving the splash item, so that step keeps its effect; afterwards only item
  // 1 remains.
  if (n <= 1 || (splashStart_ && n <= 2 && saved != 0)) effectSelection.clear();
  backRequested_ = false;
}

void SlideshowSequence::Back(std::string& effectSelection) {
  nextItem_ = previousItem_;
  backRequested_ = true;
  ChooseNextCounter(effectSelection);
}

int32_t SlideshowSequence::IntervalMs(int32_t seconds, int lastLoadedItem) const {
  // Widened before multiplying: 3,000,000 seconds would overflow 32 bits, and is clamped to
  // INT32_MAX below.
  int64_t ms = static_cast<int64_t>(seconds) * 1000;
  if (lastLoadedItem >= 0 && lastLoadedItem < ItemCount()) {
    const int32_t own = items_[static_cast<size_t>(lastLoadedItem)].durationSeconds;
    if (own > 0) ms = static_cast<int64_t>(own) * 1000;
  }
  // Stored values are not held to the dialog's range: keep the timer valid.
  return static_cast<int32_t>(std::clamp<int64_t>(ms, 1, INT32_MAX));
}

bool SlideshowSequence::SingleFlashItem() const {
  return items_.size() == 1 && IsFlashExtension(items_[0].extension);
}

}  // namespace gd
