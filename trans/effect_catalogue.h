// The 120 transition effects in their fixed list order. An effect's index is its
// list position + 1; index 0 means no transition.
#pragma once

#include <string_view>

#include "trans/effect_count.h"

namespace gd {

// The family routine that paints an effect; `member` tells the family's effects apart.
enum class EffectFamily {
  kSlides,
  kUnfoldingStrips,
  kLineDrop,
  kBoxes,
  kEllipses,
  kTriangles,
  kRandomRegions,
  kSpiral,
  kZooms,
  kFades,
  kFadeUnfolds,
};

struct EffectInfo {
  std::string_view name;
  EffectFamily family;
  int member;  // Boxes: 1 is "Box Out", 2 is "Box In"
};

// The catalogue entry of effect `index` (1..120). Indexes outside the list are refused
// with std::out_of_range.
const EffectInfo& Effect(int index);
bool IsCatalogueEffect(int index);

}  // namespace gd
