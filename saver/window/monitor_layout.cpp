/*
 * Turns a monitor list into distinct screen rectangles with the primary at index 0, and matches
 * such a list against an earlier one by place. The functions keep no state, so the index order is
 * all that links their results.
 */
#include "saver/window/monitor_layout.h"

#include <algorithm>

namespace gd {

std::vector<Rect> ScreenAreas(std::span<const Monitor> monitors, const Rect& fallback) {
  std::vector<Monitor> usable;
  for (const Monitor& m : monitors) {
    if (m.area.IsEmpty()) continue;
    const bool mirrored =
        std::any_of(usable.begin(), usable.end(), [&m](const Monitor& u) { return u.area == m.area; });
    if (mirrored) {
      // A mirror of the primary keeps the flag on the screen that stays.
      if (m.primary)
        for (Monitor& u : usable)
          if (u.area == m.area) u.primary = true;
      continue;
    }
    usable.push_back(m);
  }
  if (usable.empty()) return {fallback};

  auto primary = std::find_if(usable.begin(), usable.end(), [](const Monitor& m) { return m.primary; });
  if (primary == usable.end())
    primary = std::find_if(usable.begin(), usable.end(), [](const Monitor& m) { return m.area.Contains(0, 0); });
  // `usable` has at least one entry here, so `primary` can be dereferenced below.
  if (primary == usable.end()) primary = usable.begin();

  std::vector<Rect> areas{primary->area};
  for (auto m = usable.begin(); m != usable.end(); ++m)
    if (m != primary) areas.push_back(m->area);
  return areas;
}

std::vector<int> ScreensKept(std::span<const Rect> before, std::span<const Rect> now) {
  std::vector<int> kept;
  kept.reserve(now.size());
  for (const Rect& area : now) {
    // The whole rectangle must match, so a monitor that only changed its size counts as new. With
    // A, B, C before and A, C, D now the result is 0, 2, -1.
    const auto same = std::find(before.begin(), before.end(), area);
    kept.push_back(same == before.end() ? -1 : static_cast<int>(same - before.begin()));
  }
  return kept;
}

int ItemScreenCount(int screens, bool disableTwoMonitors) {
  // Even a count of 0 leaves one screen to take items.
  if (screens < 1) return 1;
  return disableTwoMonitors ? 1 : screens;
}

}  // namespace gd
