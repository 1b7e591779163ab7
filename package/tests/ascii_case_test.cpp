/*
 * Checks that case folding, comparison and search treat only the letters A to Z as having case.
 * Bytes above 127 and embedded zeros must come through untouched.
 */
#include "package/ascii_case.h"

#include <gtest/gtest.h>

#include <string>

namespace gd {
namespace {

struct FoldCase {
  std::string text;
  std::string lower;
  std::string upper;
};

// The characters @ [ ` { sit directly before and after the two letter ranges, so a range that is
// one too wide fails here. The explicit length 3 keeps the zero inside the string.
TEST(AsciiCase, FoldsOnlyAsciiLetters) {
  // "\xC4" and "\xE4" are A-umlaut in both cases in Windows-1252: a locale-aware
  // fold would change them, ours must not.
  const FoldCase cases[] = {
      {"", "", ""},
      {".Jpg", ".jpg", ".JPG"},
      {"@[`{AZaz09", "@[`{azaz09", "@[`{AZAZ09"},
      {"\xC4pfel\xE4", "\xC4pfel\xE4", "\xC4PFEL\xE4"},
      {std::string("a\0B", 3), std::string("a\0b", 3), std::string("A\0B", 3)},
  };
  for (const FoldCase& c : cases) {
    EXPECT_EQ(LowerAscii(c.text), c.lower) << c.text;
    EXPECT_EQ(UpperAscii(c.text), c.upper) << c.text;
  }
  EXPECT_EQ(UpperAscii('s'), 'S');
  EXPECT_EQ(UpperAscii('\xE4'), '\xE4');
}

TEST(AsciiCase, ComparesAndSearchesWithoutCase) {
  EXPECT_TRUE(EqualsNoCase("Music.WAV", "music.wav"));
  EXPECT_FALSE(EqualsNoCase("\xC4", "\xE4"));
  EXPECT_FALSE(EqualsNoCase("ab", "abc"));
  EXPECT_TRUE(LessNoCase("apple", "Banana"));
  // The folded prefix "ab" sorts before "abc", whichever case it had.
  EXPECT_TRUE(LessNoCase("AB", "abc"));
  EXPECT_FALSE(LessNoCase("abc", "AB"));
  EXPECT_EQ(FindNoCase("one TWO two", "two"), 4u);
  // Starting at 5 skips the match at 4; the result still counts from the start of the text.
  EXPECT_EQ(FindNoCase("one TWO two", "two", 5), 8u);
  EXPECT_EQ(FindNoCase("one", "x"), std::string::npos);
  EXPECT_EQ(FindNoCase("one", "o", 4), std::string::npos);
}

}  // namespace
}  // namespace gd
