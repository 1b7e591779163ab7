/*
 * Pins down how an effect index maps to a name, a family and a member number. Chosen rows are
 * compared literally, one pass over the whole list proves the numbering rule, and the lookup is
 * shown to throw outside 1..120. The tests share no state, so their order does not matter.
 */
#include "trans/effect_catalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace gd {
namespace {

struct Row {
  int index;
  const char* name;
  EffectFamily family;
  int member;
};

// Effects 89 and 90 carry the same name and differ only in their member number, 13 and 14, so a
// name alone does not identify an effect.
TEST(EffectCatalogue, RowsAtFamilyBordersAndTheTwins) {
  const Row rows[] = {
      {1, "Slide From Up Left", EffectFamily::kSlides, 1},
      {10, "Door Open", EffectFamily::kSlides, 10},
      {20, "Sliding Columns From Up & Bottom", EffectFamily::kSlides, 20},
      {22, "Blinds Slide Left", EffectFamily::kSlides, 22},
      {23, "Unfold From Left", EffectFamily::kUnfoldingStrips, 1},
      {64, "Download From Up", EffectFamily::kUnfoldingStrips, 42},
      {65, "Line Drop From Right", EffectFamily::kLineDrop, 1},
      {69, "Box Out", EffectFamily::kBoxes, 1},
      {70, "Box In", EffectFamily::kBoxes, 2},
      {82, "Propeller Counter-Clockwise", EffectFamily::kTriangles, 6},
      {89, "Quarter Clock To Up Left", EffectFamily::kTriangles, 13},
      {90, "Quarter Clock To Up Left", EffectFamily::kTriangles, 14},
      {100, "Random Large Ellipses", EffectFamily::kRandomRegions, 5},
      {102, "Sweep From Outside In", EffectFamily::kSpiral, 2},
      {114, "Quattro Zoom In", EffectFamily::kZooms, 12},
      {115, "Crossfade", EffectFamily::kFades, 1},
      {116, "Fade To Black", EffectFamily::kFades, 2},
      {120, "Fade Unfold From Bottom", EffectFamily::kFadeUnfolds, 4},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.index);
    EXPECT_EQ(Effect(r.index).name, r.name);
    EXPECT_EQ(Effect(r.index).family, r.family);
    EXPECT_EQ(Effect(r.index).member, r.member);
  }
}

TEST(EffectCatalogue, EachFamilyNumbersItsMembersInListOrder) {
  // Holds the last member number seen per family. A family not met yet reads as 0, so its first
  // member has to be 1, as at index 23.
  std::map<EffectFamily, int> last;
  EffectFamily previous = Effect(1).family;
  for (int i = 1; i <= kEffectCount; ++i) {
    const EffectInfo& e = Effect(i);
    // Families are contiguous runs of the list.
    if (e.family != previous) {
      // This has to run before last[e.family] is read below, because operator[] inserts the key.
      EXPECT_EQ(last.count(e.family), 0u) << i;
    }
    EXPECT_EQ(e.member, last[e.family] + 1) << i;
    last[e.family] = e.member;
    previous = e.family;
    EXPECT_FALSE(e.name.empty());
  }
  EXPECT_EQ(last.size(), 11u);
}

TEST(EffectCatalogue, IndexesOutsideTheListAreRefused) {
  // Index 0 is a valid argument of StartTransition, the plain copy, but has no row here.
  for (int index : {0, -5, 121}) {
    EXPECT_FALSE(IsCatalogueEffect(index));
    EXPECT_THROW(Effect(index), std::out_of_range);
  }
  EXPECT_TRUE(IsCatalogueEffect(1));
  EXPECT_TRUE(IsCatalogueEffect(120));
}

}  // namespace
}  // namespace gd
