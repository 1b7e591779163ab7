#include "trans/effect_dispatch.h"

#include <array>

#include "trans/fade_unfolds.h"
#include "trans/fades.h"
#include "trans/slides.h"
#include "trans/trans_thread.h"

namespace gd {
namespace {

using FamilyRoutine = void (*)(TTransThread&, int member);

struct Dispatch {
  int first, last;
  FamilyRoutine run;  // null: family not built yet
  int member_base;    // member = effect - member_base
};

// Families without a routine yet are left to the worker's final frame, which shows
// the new picture at once: unfolding strips (23-64), line drop (65-68), boxes
// (69-70), ellipses (71-76), triangles (77-95), random regions (96-100), spiral
// (101-102) and zooms (103-114).
constexpr std::array<Dispatch, 12> kDispatch = {{
    {1, 22, RunSlides, 0},
    {23, 64, nullptr, 22},     // unfolding strips
    {65, 68, nullptr, 64},     // line drop
    {69, 69, nullptr, 68},     // box out
    {70, 70, nullptr, 68},     // box in
    {71, 76, nullptr, 70},     // ellipses
    {77, 95, nullptr, 76},     // triangles
    {96, 100, nullptr, 95},    // random regions
    {101, 102, nullptr, 100},  // spiral
    {103, 114, nullptr, 102},  // zooms
    {115, 116, RunFades, 114},
    {117, 120, RunFadeUnfolds, 116},
}};

const Dispatch* Find(int effect) {
  for (const Dispatch& d : kDispatch) {
    if (effect >= d.first && effect <= d.last) return &d;
  }
  return nullptr;
}

}  // namespace

void PlayEffectFamily(TTransThread& t, int effect) {
  const Dispatch* d = Find(effect);
  if (d != nullptr && d->run != nullptr) d->run(t, effect - d->member_base);
}

bool IsEffectAnimated(int effect) {
  const Dispatch* d = Find(effect);
  return d != nullptr && d->run != nullptr;
}

}  // namespace gd
