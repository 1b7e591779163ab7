/*
 * Checks that a size and a position choice combine into one code and come apart again, using a
 * table for the valid codes and a loop for codes outside them.
 */
#include "builder/project/codes.h"

#include <gtest/gtest.h>

namespace gd {
namespace {

TEST(SizeAndPosition, ComposesAndDecomposesEveryCode) {
  struct Case {
    SizeChoice size;
    PositionChoice position;
    int32_t code;
  };
  const Case cases[] = {
      {SizeChoice::kResize, PositionChoice::kCenter, 0},
      {SizeChoice::kResize, PositionChoice::kRandom, 0},  // position counts only for 2 and 4
      {SizeChoice::kStretch, PositionChoice::kRandom, 1},
      {SizeChoice::kKeepSize, PositionChoice::kCenter, 2},
      {SizeChoice::kKeepSize, PositionChoice::kRandom, 3},
      {SizeChoice::kResizeIfTooBig, PositionChoice::kCenter, 4},
      {SizeChoice::kResizeIfTooBig, PositionChoice::kRandom, 5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ComposeSizeAndPosition(c.size, c.position), c.code);
    const auto parts = DecomposeSizeAndPosition(c.code);
    EXPECT_EQ(parts.size, c.size);
    // Codes 0 and 1 carry no position, so comparing with the case's own position would fail there.
    if (c.code >= 2)
      EXPECT_EQ(parts.position, c.position);
    else
      EXPECT_FALSE(parts.position.has_value()) << c.code;
  }
  // -1 and 6 lie directly outside the valid range 0 to 5.
  for (int32_t odd : {-1, 6, 1000}) {
    EXPECT_FALSE(DecomposeSizeAndPosition(odd).size.has_value());
    EXPECT_FALSE(DecomposeSizeAndPosition(odd).position.has_value());
  }
}

}  // namespace
}  // namespace gd
