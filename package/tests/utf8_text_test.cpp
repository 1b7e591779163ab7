/*
 * Checks the conversions between UTF-8, UTF-16 and file system paths, and how a file's folder is
 * taken from its path. Well-formed text must survive both directions unchanged. Ill-formed input
 * is not rejected but yields U+FFFD, so IsUtf8 is the way to tell the two apart beforehand.
 */
#include "package/utf8_text.h"

#include <gtest/gtest.h>

namespace gd {
namespace {

TEST(Utf8Text, WellFormedTextConvertsBothWaysUnchanged) {
  struct Case {
    std::string utf8;
    std::u16string utf16;
  };
  const Case cases[] = {
      {"", u""},
      {"C:\\Temp\\SSIMG.JPG", u"C:\\Temp\\SSIMG.JPG"},
      {"\xC3\xA9t\xC3\xA9", u"\u00E9t\u00E9"},                                      // été
      {"\xD0\xA4\xD0\xBE\xD1\x82\xD0\xBE \xE5\x86\x99\xE7\x9C\x9F", u"\u0424\u043E\u0442\u043E \u5199\u771F"},
      {"\xF0\x9F\x93\xB7.jpg", u"\U0001F4F7.jpg"},                                  // outside the BMP: a pair
      {"\xEF\xBF\xBF\xF4\x8F\xBF\xBF", u"\uFFFF\U0010FFFF"},                        // the highest of each length
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(IsUtf8(c.utf8)) << c.utf8;
    EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
    EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8) << c.utf8;
  }
}

// One U+FFFD stands for each byte that cannot be decoded, not for each broken sequence: the
// cut-off E5 86 gives two, the encoded surrogate ED A0 80 three. Decoding resumes at the next
// byte, so the x after a lone D0 is kept.
TEST(Utf8Text, IllFormedBytesAreRecognisedAndReplacedOneByOne) {
  struct Case {
    std::string bytes;
    std::u16string utf16;
  };
  const Case cases[] = {
      {"Caf\xE9", u"Caf\uFFFD"},                           // a Windows-1252 é on its own
      {"\xC0\xAF", u"\uFFFD\uFFFD"},                       // overlong "/"
      {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},             // overlong in three bytes
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},             // an encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},   // above U+10FFFF
      {"a\xE5\x86", u"a\uFFFD\uFFFD"},                     // cut short at the end
      {"\xD0x", u"\uFFFDx"},                               // continuation missing
      {"\x80", u"\uFFFD"},                                 // a lone continuation byte
      {"\xF8\x88\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},  // five-byte form
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(IsUtf8(c.bytes)) << testing::PrintToString(c.bytes);
    EXPECT_EQ(Utf8ToUtf16(c.bytes), c.utf16) << testing::PrintToString(c.bytes);
  }
}

TEST(Utf8Text, UnpairedSurrogatesBecomeReplacementCharacters) {
  // The literal is split because the hex escape would otherwise take the b as another digit.
  EXPECT_EQ(Utf16ToUtf8(std::u16string{u'a', char16_t(0xD800), u'b'}), "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(Utf16ToUtf8(std::u16string{char16_t(0xDC00)}), "\xEF\xBF\xBD");
  // A high surrogate at the very end has no next unit to look at.
  EXPECT_EQ(Utf16ToUtf8(std::u16string{char16_t(0xD83D)}), "\xEF\xBF\xBD");
}

TEST(Utf8Text, PathsKeepTheirLettersThroughTheFileSystemForm) {
  const std::string folder = "\xD0\xA4\xD0\xBE\xD1\x82\xD0\xBE \xE5\x86\x99\xE7\x9C\x9F";
  const std::filesystem::path path = PathFromUtf8(folder) / "SSIMG.JPG";
  EXPECT_EQ(Utf8FromPath(path.filename()), "SSIMG.JPG");
  EXPECT_EQ(Utf8FromPath(path.parent_path()), folder);
}

// Both separators are accepted. A drive root keeps its backslash, since C: without it means the
// current folder on that drive; a bare name gives an empty folder.
TEST(Utf8Text, AFilesFolderIsWhatComesBeforeItsName) {
  struct Case {
    std::string_view path;
    std::string_view folder;
  };
  const Case cases[] = {
      {"C:\\Pics\\Sea\\Sea.gdk", "C:\\Pics\\Sea"},
      {"C:\\Sea.gdk", "C:\\"},
      {"Z:/home/me/Sea.gdk", "Z:/home/me"},
      {"\\\\server\\share\\Sea.gdk", "\\\\server\\share"},
      {"Sea.gdk", ""},
      {"C:\\Pics\\", "C:\\Pics"},
  };
  for (const Case& c : cases) EXPECT_EQ(FolderOfFile(c.path), c.folder) << c.path;
}

}  // namespace
}  // namespace gd
