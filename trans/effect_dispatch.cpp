/*
 * Turns an effect index into a call by scanning a table of index ranges and passing on the
 * effect's number within its family.
 */
#include "trans/effect_dispatch.h"

#include <array>

#include "trans/boxes.h"
#include "trans/ellipses.h"
#include "trans/fade_unfolds.h"
#include "trans/fades.h"
#include "trans/line_drop.h"
#include "trans/random_regions.h"
#include "trans/slides.h"
#include "trans/spiral.h"
#include "trans/trans_thread.h"
#include "trans/triangles.h"
#include "trans/unfolds.h"
#include "trans/zooms.h"

namespace gd {
namespace {

using FamilyRoutine = void (*)(TransitionThread&, int member);

struct Dispatch {
  int first, last;
  FamilyRoutine run;
  int member_base;  // member = effect - member_base
};

// The ranges are inclusive, ascending and without overlap, so an index matches one row at most.
// The two box rows share base 68, which makes effect 69 member 1 and effect 70 member 2.
constexpr std::array<Dispatch, 12> kDispatch = {{
    {1, 22, RunSlides, 0},
    {23, 64, RunUnfolds, 22},
    {65, 68, RunLineDrop, 64},
    {69, 69, RunBoxOut, 68},
    {70, 70, RunBoxIn, 68},
    {71, 76, RunEllipses, 70},
    {77, 95, RunTriangles, 76},
    {96, 100, RunRandomRegions, 95},
    {101, 102, RunSpiral, 100},
    {103, 114, RunZooms, 102},
    {115, 116, RunFades, 114},
    {117, 120, RunFadeUnfolds, 116},
}};

}  // namespace

void PlayEffectFamily(TransitionThread& t, int effect) {
  for (const Dispatch& d : kDispatch) {
    if (effect >= d.first && effect <= d.last) {
      d.run(t, effect - d.member_base);
      return;
    }
  }
}

}  // namespace gd
