/*
 * Checks PatchTitle against a small hand-built stub instead of a real program file. FakeStub lays
 * out the bytes, PatchTitle edits them in place, and Utf16At reads the 30 characters back for
 * comparison. The stub holds the placeholder text twice, so a search that stopped at the first
 * copy would change bytes the tests require to stay the same.
 */
#include "package/title_patch.h"

#include <gtest/gtest.h>

namespace gd {
namespace {

// Low byte first, the order PatchTitle searches for and writes.
std::vector<uint8_t> Utf16Bytes(std::u16string_view s) {
  std::vector<uint8_t> out;
  for (char16_t c : s) {
    out.push_back(static_cast<uint8_t>(c & 0xFF));
    out.push_back(static_cast<uint8_t>(c >> 8));
  }
  return out;
}

// A stub: some bytes, a bare copy of the placeholder's characters (as program
// data would hold them), then the string-table entry (length 30 and the text).
constexpr size_t kEntryText = 7 + 60 + 2;
// kEntryText counts on this layout: 7 leading bytes, 60 of the bare copy and 2 of length put the
// entry's text at offset 69. Change a part here and the constant must follow.
std::vector<uint8_t> FakeStub() {
  std::vector<uint8_t> stub = {'M', 'Z', 0x90, 0, 1, 2, 3};
  const auto ph = Utf16Bytes(kTitlePlaceholder);
  stub.insert(stub.end(), ph.begin(), ph.end());
  stub.insert(stub.end(), {30, 0});
  stub.insert(stub.end(), ph.begin(), ph.end());
  stub.insert(stub.end(), {9, 8, 7, 6});
  return stub;
}

std::u16string Utf16At(const std::vector<uint8_t>& stub, size_t at) {
  std::u16string s;
  for (size_t i = 0; i < 30; ++i) s.push_back(static_cast<char16_t>(stub[at + 2 * i] | (stub[at + 1 + 2 * i] << 8)));
  return s;
}
std::u16string TitleInStub(const std::vector<uint8_t>& stub) { return Utf16At(stub, kEntryText); }

TEST(TitlePatch, WritesTrimmedCutAndPaddedTitleAndKeepsEveryOtherByte) {
  struct Case {
    std::string title;
    std::u16string expected;
  } cases[] = {
      {"Sea", u"Sea                           "},
      {"  Sea  ", u"Sea                           "},
      {"A title that is far longer than thirty characters",
       u"A title that is far longer tha"},
      {"Caf\xe9 \x80", u"Caf\u00e9 \u20ac                        "},
  };
  // Each case starts from a fresh stub, because a successful patch overwrites the placeholder and
  // a second search would find nothing.
  for (const Case& c : cases) {
    std::vector<uint8_t> stub = FakeStub();
    const std::vector<uint8_t> before = stub;
    ASSERT_TRUE(PatchTitle(stub, c.title)) << c.title;
    // Checked with ASSERT because the comparisons below pair positions in both vectors.
    ASSERT_EQ(stub.size(), before.size());
    EXPECT_EQ(TitleInStub(stub), c.expected) << c.title;
    EXPECT_TRUE(std::equal(stub.begin(), stub.begin() + kEntryText, before.begin()))
        << "bytes before the entry's text changed, the bare copy included";
    EXPECT_TRUE(std::equal(stub.end() - 4, stub.end(), before.end() - 4));
  }
}

TEST(TitlePatch, EmptyTitleOrMissingPlaceholderLeavesTheStubUnchanged) {
  for (std::string title : {"", "   "}) {
    std::vector<uint8_t> stub = FakeStub();
    EXPECT_FALSE(PatchTitle(stub, title));
    EXPECT_EQ(stub, FakeStub());
  }
  // The characters alone, without the string-table length, are not the entry.
  std::vector<uint8_t> noPlaceholder = Utf16Bytes(kTitlePlaceholder);
  // These 60 bytes are also shorter than the 62-byte entry being searched for.
  EXPECT_FALSE(PatchTitle(noPlaceholder, "Sea"));
  EXPECT_EQ(noPlaceholder, Utf16Bytes(kTitlePlaceholder));
}


}  // namespace
}  // namespace gd
