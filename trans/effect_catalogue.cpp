/*
 * Maps an effect's number to its name and to the routine that paints it, all from one constant
 * table. Numbers start at 1 and follow the order of the rows, so inserting or moving a row
 * renumbers the effects after it. A row pairs a family's routine with a member number that starts
 * again at 1 in each family, and playing an effect means finding its row and handing that member
 * to the routine, which runs the frames. The lookups share no state that changes; they differ in
 * how they treat a number outside the table, one throwing and the other doing nothing.
 */
#include "trans/effect_catalogue.h"

#include <array>
#include <stdexcept>

#include "trans/boxes.h"
#include "trans/ellipses.h"
#include "trans/fade_unfolds.h"
#include "trans/fades.h"
#include "trans/line_drop.h"
#include "trans/random_regions.h"
#include "trans/slides.h"
#include "trans/spiral.h"
#include "trans/triangles.h"
#include "trans/unfolds.h"
#include "trans/zooms.h"

namespace gd {
namespace {

using F = EffectFamily;

// List order is the effect index order; 89 and 90 share a name and are different effects.
// Each row names the routine that paints it, so the list and what plays cannot drift apart.
constexpr std::array<EffectInfo, kEffectCount> kCatalogue = {{
    {"Slide From Up Left", F::kSlides, 1, RunSlides},
    {"Slide From Up Right", F::kSlides, 2, RunSlides},
    {"Slide From Bottom Right", F::kSlides, 3, RunSlides},
    {"Slide From Bottom Left", F::kSlides, 4, RunSlides},
    {"Slide From Left", F::kSlides, 5, RunSlides},
    {"Slide From Right", F::kSlides, 6, RunSlides},
    {"Slide From Bottom", F::kSlides, 7, RunSlides},
    {"Slide From Up", F::kSlides, 8, RunSlides},
    {"Door Close", F::kSlides, 9, RunSlides},
    {"Door Open", F::kSlides, 10, RunSlides},
    {"Close From Corners", F::kSlides, 11, RunSlides},
    {"Iris Close", F::kSlides, 12, RunSlides},
    {"Sliding Jaws Vertical", F::kSlides, 13, RunSlides},
    {"Falling Columns", F::kSlides, 14, RunSlides},
    {"Sliding Jaws Horizontal", F::kSlides, 15, RunSlides},
    {"Sliding Columns", F::kSlides, 16, RunSlides},
    {"Vertical Two Part Slide", F::kSlides, 17, RunSlides},
    {"Horizontal Two Part Slide", F::kSlides, 18, RunSlides},
    {"Sliding Columns From Sides", F::kSlides, 19, RunSlides},
    {"Sliding Columns From Up & Bottom", F::kSlides, 20, RunSlides},
    {"Blinds Slide Right", F::kSlides, 21, RunSlides},
    {"Blinds Slide Left", F::kSlides, 22, RunSlides},
    {"Unfold From Left", F::kUnfoldingStrips, 1, RunUnfolds},
    {"Unfold From Right", F::kUnfoldingStrips, 2, RunUnfolds},
    {"Unfold From Up", F::kUnfoldingStrips, 3, RunUnfolds},
    {"Unfold From Bottom", F::kUnfoldingStrips, 4, RunUnfolds},
    {"Unfold From Up Left", F::kUnfoldingStrips, 5, RunUnfolds},
    {"Unfold From Up Right", F::kUnfoldingStrips, 6, RunUnfolds},
    {"Unfold From Bottom Right", F::kUnfoldingStrips, 7, RunUnfolds},
    {"Unfold From Bottom Left", F::kUnfoldingStrips, 8, RunUnfolds},
    {"Unfold From Both Sides", F::kUnfoldingStrips, 9, RunUnfolds},
    {"Unfold From Middle To Sides", F::kUnfoldingStrips, 10, RunUnfolds},
    {"Unfold From All Corners", F::kUnfoldingStrips, 11, RunUnfolds},
    {"Unfolding Iris", F::kUnfoldingStrips, 12, RunUnfolds},
    {"Unfolding Vertical Jaws", F::kUnfoldingStrips, 13, RunUnfolds},
    {"Unfolding Falling Columns", F::kUnfoldingStrips, 14, RunUnfolds},
    {"Unfolding Horizontal Jaws", F::kUnfoldingStrips, 15, RunUnfolds},
    {"Unfolding Horizontal Columns", F::kUnfoldingStrips, 16, RunUnfolds},
    {"Vertical Two Part Unfold", F::kUnfoldingStrips, 17, RunUnfolds},
    {"Horizontal Two Part Unfold", F::kUnfoldingStrips, 18, RunUnfolds},
    {"Unfolding Columns Horizontally", F::kUnfoldingStrips, 19, RunUnfolds},
    {"Unfolding Columns Vertically", F::kUnfoldingStrips, 20, RunUnfolds},
    {"Vertical Lines From Sides", F::kUnfoldingStrips, 21, RunUnfolds},
    {"Horizontal Lines From Up & Bottom", F::kUnfoldingStrips, 22, RunUnfolds},
    {"Vertical Lines From Left & Back", F::kUnfoldingStrips, 23, RunUnfolds},
    {"Horizontal Lines From Up & Back", F::kUnfoldingStrips, 24, RunUnfolds},
    {"Horizontal Lines From Left", F::kUnfoldingStrips, 25, RunUnfolds},
    {"Horizontal Lines From Right", F::kUnfoldingStrips, 26, RunUnfolds},
    {"Horizontal Lines From Left & Back", F::kUnfoldingStrips, 27, RunUnfolds},
    {"Horizontal Lines From Right & Back", F::kUnfoldingStrips, 28, RunUnfolds},
    {"Horizontal Lines From Both Sides", F::kUnfoldingStrips, 29, RunUnfolds},
    {"Vertical Lines From Up", F::kUnfoldingStrips, 30, RunUnfolds},
    {"Vertical Lines From Bottom", F::kUnfoldingStrips, 31, RunUnfolds},
    {"Vertical Lines From Up & Back", F::kUnfoldingStrips, 32, RunUnfolds},
    {"Vertical Lines From Bottom & Back", F::kUnfoldingStrips, 33, RunUnfolds},
    {"Vertical Lines From Up & Bottom", F::kUnfoldingStrips, 34, RunUnfolds},
    {"Cross Lines From Bottom Left", F::kUnfoldingStrips, 35, RunUnfolds},
    {"Cross Lines From Up Left", F::kUnfoldingStrips, 36, RunUnfolds},
    {"Cross Lines From Bottom Right", F::kUnfoldingStrips, 37, RunUnfolds},
    {"Cross Lines From Up Right", F::kUnfoldingStrips, 38, RunUnfolds},
    {"Sweep From Left", F::kUnfoldingStrips, 39, RunUnfolds},
    {"Sweep From Up", F::kUnfoldingStrips, 40, RunUnfolds},
    {"Download From Left", F::kUnfoldingStrips, 41, RunUnfolds},
    {"Download From Up", F::kUnfoldingStrips, 42, RunUnfolds},
    {"Line Drop From Right", F::kLineDrop, 1, RunLineDrop},
    {"Line Drop From Left", F::kLineDrop, 2, RunLineDrop},
    {"Line Drop From Bottom", F::kLineDrop, 3, RunLineDrop},
    {"Line Drop From Up", F::kLineDrop, 4, RunLineDrop},
    {"Box Out", F::kBoxes, 1, RunBoxOut},
    {"Box In", F::kBoxes, 2, RunBoxIn},
    {"Ellipse Out", F::kEllipses, 1, RunEllipses},
    {"Ellipse In", F::kEllipses, 2, RunEllipses},
    {"Ellipse From Left", F::kEllipses, 3, RunEllipses},
    {"Ellipse From Right", F::kEllipses, 4, RunEllipses},
    {"Ellipse From Up", F::kEllipses, 5, RunEllipses},
    {"Ellipse From Bottom", F::kEllipses, 6, RunEllipses},
    {"Diagonal Unfold From Up Left", F::kTriangles, 1, RunTriangles},
    {"Diagonal Unfold From Up Right", F::kTriangles, 2, RunTriangles},
    {"Diagonal Unfold From Bottom Right", F::kTriangles, 3, RunTriangles},
    {"Diagonal Unfold From Bottom Left", F::kTriangles, 4, RunTriangles},
    {"Propeller Clockwise", F::kTriangles, 5, RunTriangles},
    {"Propeller Counter-Clockwise", F::kTriangles, 6, RunTriangles},
    {"Clock", F::kTriangles, 7, RunTriangles},
    {"Clock Counter-Clockwise", F::kTriangles, 8, RunTriangles},
    {"Chaos Star", F::kTriangles, 9, RunTriangles},
    {"Window Washer", F::kTriangles, 10, RunTriangles},
    {"Triangles", F::kTriangles, 11, RunTriangles},
    {"Quarter Clock To Bottom Right", F::kTriangles, 12, RunTriangles},
    {"Quarter Clock To Up Left", F::kTriangles, 13, RunTriangles},
    {"Quarter Clock To Up Left", F::kTriangles, 14, RunTriangles},
    {"Quarter Clock To Bottom Left", F::kTriangles, 15, RunTriangles},
    {"Diamond In", F::kTriangles, 16, RunTriangles},
    {"Diamond Out", F::kTriangles, 17, RunTriangles},
    {"Diagonal Unfold From Corners 1", F::kTriangles, 18, RunTriangles},
    {"Diagonal Unfold From Corners 2", F::kTriangles, 19, RunTriangles},
    {"Random Horizontal Lines", F::kRandomRegions, 1, RunRandomRegions},
    {"Random Vertical Lines", F::kRandomRegions, 2, RunRandomRegions},
    {"Random Rectangles", F::kRandomRegions, 3, RunRandomRegions},
    {"Random Ellipses", F::kRandomRegions, 4, RunRandomRegions},
    {"Random Large Ellipses", F::kRandomRegions, 5, RunRandomRegions},
    {"Sweep From Inside Out", F::kSpiral, 1, RunSpiral},
    {"Sweep From Outside In", F::kSpiral, 2, RunSpiral},
    {"Zoom In", F::kZooms, 1, RunZooms},
    {"Zoom From Up Left", F::kZooms, 2, RunZooms},
    {"Zoom From Up Right", F::kZooms, 3, RunZooms},
    {"Zoom From Bottom Left", F::kZooms, 4, RunZooms},
    {"Zoom From Bottom Right", F::kZooms, 5, RunZooms},
    {"Zoom From Left", F::kZooms, 6, RunZooms},
    {"Zoom From Up", F::kZooms, 7, RunZooms},
    {"Zoom From Right", F::kZooms, 8, RunZooms},
    {"Zoom From Bottom", F::kZooms, 9, RunZooms},
    {"Zoom Door Close Horizontal", F::kZooms, 10, RunZooms},
    {"Zoom Door Close Vertical", F::kZooms, 11, RunZooms},
    {"Quattro Zoom In", F::kZooms, 12, RunZooms},
    {"Crossfade", F::kFades, 1, RunFades},
    {"Fade To Black", F::kFades, 2, RunFades},
    {"Fade Unfold From Left", F::kFadeUnfolds, 1, RunFadeUnfolds},
    {"Fade Unfold From Right", F::kFadeUnfolds, 2, RunFadeUnfolds},
    {"Fade Unfold From Up", F::kFadeUnfolds, 3, RunFadeUnfolds},
    {"Fade Unfold From Bottom", F::kFadeUnfolds, 4, RunFadeUnfolds},
}};

}  // namespace

// The one range test both lookups rely on: 1 and kEffectCount are inside, 0, negative numbers and
// kEffectCount + 1 are not. It has to come before the table is indexed, because std::array's
// operator[] is not required to check, and index 0 would become -1, converted to a huge unsigned
// position. The test knows only the count, and std::array does not demand that every row be
// written out, so kEffectCount and the number of rows have to change together.
bool IsCatalogueEffect(int index) { return index >= 1 && index <= kEffectCount; }

// Hands out the row itself, not a copy. The table is a constant with static storage, so the
// reference stays valid as long as the program runs and may be kept. Tell effects apart by index
// rather than by the name found here, since 89 and 90 would compare equal.
const EffectInfo& Effect(int index) {
  // A reference must refer to some row, so there is no way to return "none" and a bad number
  // throws instead. A caller that is unsure of its number can ask IsCatalogueEffect first, as the
  // test is the same.
  if (!IsCatalogueEffect(index)) throw std::out_of_range("effect index outside the catalogue");
  // Effect numbers count from 1, rows from 0: effect 23 is kCatalogue[22], "Unfold From Left", the
  // first row after the 22 slides.
  return kCatalogue[index - 1];
}

// Runs the effect on the calling thread and returns when its routine does, whether that played to
// its end or left its frame loop early because a stop was requested, as the box routines do.
// Nothing is caught here, so an exception from the routine reaches the caller.
void PlayEffect(TransitionThread& t, int index) {
  // An unknown number is no error when playing: the call returns before `t` is touched, so no
  // frame is begun and nothing is painted. Code that must notice a bad number has to test it
  // beforehand, as nothing is reported back.
  if (!IsCatalogueEffect(index)) return;
  // Indexed directly instead of through Effect, whose throw could not happen after the test above.
  const EffectInfo& effect = kCatalogue[index - 1];
  // The member tells a shared routine which variant to paint: effect 89 calls RunTriangles with 13
  // and effect 90 calls it with 14, which is all that separates the two. Effect 70 calls RunBoxIn
  // with 2, which that routine ignores, as each box effect has a routine of its own. The row's
  // family is not consulted, so a new row plays whatever routine it names, even under the wrong
  // family.
  effect.play(t, effect.member);
}

}  // namespace gd
