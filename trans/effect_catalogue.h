// The 120 transition effects in their fixed list order. An effect's index is its
// list position + 1; index 0 means no transition.
#pragma once

#include <string_view>

#include "trans/effect_count.h"

namespace gd {

class TransitionThread;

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

// A family routine: paints its effect `member` on the thread's canvas.
using EffectRoutine = void (*)(TransitionThread&, int member);

struct EffectInfo {
  std::string_view name;
  EffectFamily family;
  int member;  // Boxes: 1 is "Box Out", 2 is "Box In"
  EffectRoutine play;
};

// The catalogue entry of effect `index` (1..120). Indexes outside the list are refused
// with std::out_of_range.
const EffectInfo& Effect(int index);
bool IsCatalogueEffect(int index);

// Plays effect `index` with its family routine; an index outside the list paints nothing.
void PlayEffect(TransitionThread& t, int index);

}  // namespace gd
