#include "trans/random_regions.h"

#include <algorithm>
#include <cstdint>

#include "draw/region.h"
#include "trans/region_frames.h"
#include "trans/rounding.h"
#include "trans/trans_thread.h"

namespace gd {
namespace {

struct Cell {
  int c, r;
};

// The grid members' layout: d cells per side, plus one row and column beyond the
// edges; `per_frame` cells are taken each frame.
struct Grid {
  int d, per_frame;
  bool ellipses;
};

Grid GridOf(int member, int h, int s) {
  // At least one cell per side: pictures under 4 (8) rows high would divide by nothing.
  switch (member) {
    case 3: {
      const int d = std::max(1, std::min(s, h / 4));
      return {d, std::max(1, d / 4 * 4), false};
    }
    case 4: {
      const int d = std::max(1, std::min(s, h / 8));
      return {d, std::max(1, d / 4 * 4), true};
    }
    default: return {10, 1, true};
  }
}

// The shuffled cells still to take: the last ones first.
template <class T>
class Deck {
 public:
  Deck(std::vector<T> entries, std::mt19937& random) : entries_(std::move(entries)) {
    ShuffleEntries(entries_, random);
  }
  bool Empty() const { return entries_.empty(); }
  T Take() {
    T e = entries_.back();
    entries_.pop_back();
    return e;
  }

 private:
  std::vector<T> entries_;
};

}  // namespace

void RunRandomRegions(TransitionThread& t, int member) {
  if (member < 1 || member > 5) return;
  const int w = t.Width(), h = t.Height(), s = t.Steps();
  const int64_t frame_limit = int64_t{s} * s * s;
  if (member <= 2) {
    // One band per frame, across (member 1) or down (member 2) the picture.
    const int d = std::max(1, std::min(s, member == 1 ? h : w));
    std::vector<int> bands(d);
    for (int e = 0; e < d; ++e) bands[e] = e;
    Deck<int> deck(std::move(bands), t.Random());
    RunRegionFrames(t, [&](int i, bool& last) {
      const int e = deck.Take();
      last = deck.Empty() || i + 1 >= frame_limit;
      if (member == 1) return Region::FromRect({0, MulDiv(h, e, d), w, MulDiv(h, e + 1, d)});
      return Region::FromRect({MulDiv(w, e, d), 0, MulDiv(w, e + 1, d), h});
    });
    return;
  }
  const Grid g = GridOf(member, h, s);
  std::vector<Cell> cells;
  for (int r = 0; r <= g.d; ++r)
    for (int c = 0; c <= g.d; ++c) cells.push_back({c, r});
  Deck<Cell> deck(std::move(cells), t.Random());
  std::vector<Region> parts;
  RunRegionFrames(t, [&](int i, bool& last) {
    parts.clear();
    for (int k = 0; k < g.per_frame && !deck.Empty(); ++k) {
      const Cell e = deck.Take();
      const int d = g.d;
      if (g.ellipses) {
        // Centred on the grid point, one cell each way.
        parts.push_back(Region::Ellipse({MulDiv(w, e.c - 1, d), MulDiv(h, e.r - 1, d), MulDiv(w, e.c + 1, d),
                                         MulDiv(h, e.r + 1, d)}));
      } else {
        parts.push_back(Region::FromRect({MulDiv(w, e.c, d), MulDiv(h, e.r, d), MulDiv(w, e.c + 1, d),
                                          MulDiv(h, e.r + 1, d)}));
      }
    }
    last = deck.Empty() || i + 1 >= frame_limit;
    return UnionAll(parts);
  });
}

}  // namespace gd
