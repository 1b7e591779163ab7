// Which item the slideshow shows next, how long it stays and whether the step
// timer runs: the portable part of the slideshow's step cycle.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace gd {

// The item facts the sequencing needs.
struct SequenceItem {
  int32_t durationSeconds = 0;  // 0 or less: the default display time
  std::string extension;        // with its dot, as stored
};

// The stored item orders ("DisplayOrder").
enum DisplayOrder : int32_t {
  kSequentialOrder = 0,
  kRandomOrder = 1,
  kShuffleOrder = 2,
};

// The order a stored value plays in. The settings dialog only writes the three
// known orders, but a hand-edited registry or another tool can store anything:
// those play sequentially rather than show nothing.
DisplayOrder KnownDisplayOrder(int32_t stored);

class SlideshowSequence {
 public:
  // `order` as stored; see KnownDisplayOrder.
  SlideshowSequence(std::vector<SequenceItem> items, int32_t order, bool splashStart, std::mt19937& random);

  int NextItem() const { return nextItem_; }
  int PreviousItem() const { return previousItem_; }
  int ItemCount() const { return static_cast<int>(items_.size()); }

  // The first item: the splash item when there is one, else the order's first choice.
  void Start(std::string& effectSelection);
  // Advances NextItem by the order rule. May clear `effectSelection` for the rest
  // of the run when transitions can no longer show anything new.
  void ChooseNextCounter(std::string& effectSelection);
  // Back (presentation): the next choice goes backwards from the previous item.
  void Back(std::string& effectSelection);

  // The step timer's interval after showing `lastLoadedItem`.
  int32_t IntervalMs(int32_t seconds, int lastLoadedItem) const;
  // A single Flash-named item keeps the timer running.
  bool SingleFlashItem() const;

 private:
  void RefillBag(int saved);

  std::vector<SequenceItem> items_;
  DisplayOrder order_;
  bool splashStart_;
  std::mt19937& random_;
  int nextItem_ = -1;
  int previousItem_ = 0;
  bool backRequested_ = false;
  std::vector<int> orderBag_;
};

// The effect selection and speed a step uses: the item's own when its speed is
// not -1, otherwise the defaults (even if the item carries a selection).
struct TransitionChoice {
  std::string selection;
  int32_t speed = 0;
};
TransitionChoice ChooseTransition(const std::string& defaultSelection, int32_t defaultSpeed,
                                  const std::string& itemSelection, int32_t itemSpeed);

// Whether an item's extension names a Flash movie (".SWF", ".FLA").
bool IsFlashExtension(const std::string& extension);

}  // namespace gd
