// The random reveals (members 1..5): bands, cells or ellipses of a grid uncovered
// in a shuffled order.
#pragma once

#include <random>
#include <vector>

namespace gd {

class TransitionThread;

// Shuffles by swapping each entry in turn with one drawn from the whole list.
template <class T>
void ShuffleEntries(std::vector<T>& entries, std::mt19937& random) {
  if (entries.empty()) return;
  std::uniform_int_distribution<size_t> pick(0, entries.size() - 1);
  for (size_t k = 0; k < entries.size(); ++k) std::swap(entries[k], entries[pick(random)]);
}

void RunRandomRegions(TransitionThread& t, int member);

}  // namespace gd
