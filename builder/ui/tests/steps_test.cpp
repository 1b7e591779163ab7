/*
 * Checks the order of the builder's steps, the texts shown for them and the help page each one
 * opens. Numbers are turned into steps by StepAt and back by IndexOf, so the movement tests can
 * use plain indexes from 0 to 6.
 */
#include "builder/ui/steps.h"

#include <gtest/gtest.h>

namespace gd {
namespace {

TEST(Steps, PreviousAndNextStopAtTheEnds) {
  struct Case {
    int step;
    bool hasPrevious, hasNext;
    int previous, next;
  };
  // At either end the step stays where it is: the one before 0 is 0, and the one after 6 is 6.
  const Case cases[] = {
      {0, false, true, 0, 1}, {1, true, true, 0, 2}, {3, true, true, 2, 4},
      {5, true, true, 4, 6},  {6, true, false, 5, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    const Step step = StepAt(c.step);
    EXPECT_EQ(HasPreviousStep(step), c.hasPrevious);
    EXPECT_EQ(HasNextStep(step), c.hasNext);
    EXPECT_EQ(IndexOf(PreviousStep(step)), c.previous);
    EXPECT_EQ(IndexOf(NextStep(step)), c.next);
  }
}

TEST(Steps, NumbersOutsideTheTreeAreClamped) {
  EXPECT_EQ(StepAt(-3), Step::kMedia);
  EXPECT_EQ(StepAt(7), Step::kCreate);
}

TEST(Steps, TextsAndHelpAddress) {
  EXPECT_EQ(TextOf(Step::kCreate).caption, "Create");
  EXPECT_EQ(TextOf(Step::kCreate).description, "Create, preview and save your screen saver");
  EXPECT_EQ(TextOf(Step::kSpecial).caption, "Special");
  EXPECT_EQ(HelpAddress("C:\\Program Files\\Glimmerdeck\\glimdeck.chm", Step::kBackground),
            "C:\\Program Files\\Glimmerdeck\\glimdeck.chm::/bg_index.htm");
  EXPECT_EQ(HelpAddress("glimdeck.chm", Step::kCreate), "glimdeck.chm::/out_index.htm");
}

}  // namespace
}  // namespace gd
