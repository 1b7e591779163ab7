/*
 * Pins how text is cut into lines: CRLF, LF and CR each end one line, so a final break adds no
 * empty line after it.
 */
#include "package/text_lines.h"

#include <gtest/gtest.h>

namespace gd {
namespace {

TEST(SplitLines, AllThreeBreaks) {
  using V = std::vector<std::string_view>;
  EXPECT_EQ(SplitLines("a\r\nb\nc\rd"), (V{"a", "b", "c", "d"}));
  EXPECT_EQ(SplitLines("a\n"), (V{"a"}));
  EXPECT_EQ(SplitLines("a\r\nb\r\n"), (V{"a", "b"}));
  EXPECT_EQ(SplitLines(""), V{});
  // Each break closes an empty line, two in all.
  EXPECT_EQ(SplitLines("\n\n"), (V{"", ""}));
  EXPECT_EQ(SplitLines("x\r\n\r\ny"), (V{"x", "", "y"}));
  EXPECT_EQ(SplitLines("a\n\rb"), (V{"a", "", "b"})) << "LF then CR are two breaks";
  EXPECT_EQ(LinesOf("a\rb\nc"), (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
}  // namespace gd
