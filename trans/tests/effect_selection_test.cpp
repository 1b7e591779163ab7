/*
 * Tests the selection text, a string with one byte per checked effect, whose value is the item's
 * position plus one. It is read from and written to a fake list of plain booleans, and the last
 * test draws random effects straight from such a text.
 */
#include "trans/effect_selection.h"

#include <gtest/gtest.h>

#include <vector>

namespace gd {
namespace {

class FakeList : public EffectList {
 public:
  explicit FakeList(int count) : checked_(count, false) {}
  int EffectCount() const override { return static_cast<int>(checked_.size()); }
  // at() throws on an item outside the list, so a code that slips past the range check fails the
  // test.
  bool IsEffectChecked(int item) const override { return checked_.at(item); }
  void SetEffectChecked(int item, bool checked) override { checked_.at(item) = checked; }

 private:
  std::vector<bool> checked_;
};

// Where char is signed, a code above 127 turns negative: 200 becomes -56 and has to be ignored in
// that form too.
std::string Codes(std::initializer_list<int> codes) {
  std::string s;
  for (int c : codes) s.push_back(static_cast<char>(c));
  return s;
}

TEST(EffectSelection, TextListsCheckedItemsAsCodesInListOrder) {
  FakeList list(120);
  list.SetEffectChecked(119, true);
  list.SetEffectChecked(0, true);
  list.SetEffectChecked(4, true);
  EXPECT_EQ(GetSelectedEffects(list), Codes({1, 5, 120}));
  EXPECT_EQ(GetSelectedEffects(FakeList(120)), "");
}

TEST(EffectSelection, SettingUnchecksFirstAndIgnoresCodesOutsideTheList) {
  FakeList list(120);
  list.SetEffectChecked(7, true);
  // Code 0 would mean item -1 and 121 lies one past the end. The repeated 3 checks its box once,
  // and item 7 loses its earlier check.
  SetSelectedEffects(Codes({0, 3, 121, 200, 3, 120}), list);
  EXPECT_EQ(GetSelectedEffects(list), Codes({3, 120}));
  // A shorter list ignores what lies beyond it.
  FakeList small(10);
  SetSelectedEffects(Codes({2, 11}), small);
  EXPECT_EQ(GetSelectedEffects(small), Codes({2}));
}

TEST(EffectSelection, SelectAllAndNoneReachEveryItem) {
  FakeList list(120);
  list.SetEffectChecked(3, true);
  CheckAllEffects(list, true);
  std::string all;
  for (int code = 1; code <= 120; ++code) all.push_back(static_cast<char>(code));
  EXPECT_EQ(GetSelectedEffects(list), all);
  CheckAllEffects(list, false);
  EXPECT_EQ(GetSelectedEffects(list), "");
  // Selection bytes go back to the same boxes.
  SetSelectedEffects(Codes({2, 64, 120}), list);
  EXPECT_EQ(GetSelectedEffects(list), Codes({2, 64, 120}));
}

TEST(EffectSelection, RandomEffectDrawsPositionsUniformly) {
  std::mt19937 random(7);
  // Effect 0 is the plain copy, so an empty selection still gives a usable effect.
  EXPECT_EQ(RandomEffect("", random), 0);
  const std::string text = Codes({5, 5, 120});
  int fives = 0, others = 0;
  for (int i = 0; i < 30000; ++i) {
    const int e = RandomEffect(text, random);
    ASSERT_TRUE(e == 5 || e == 120) << e;
    (e == 5 ? fives : others)++;
  }
  // An index listed twice is twice as likely.
  EXPECT_NEAR(static_cast<double>(fives) / others, 2.0, 0.1);
}

}  // namespace
}  // namespace gd
