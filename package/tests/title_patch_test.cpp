#include "package/title_patch.h"

#include <gtest/gtest.h>

namespace gd {
namespace {

std::vector<uint8_t> Utf16Bytes(std::u16string_view s) {
  std::vector<uint8_t> out;
  for (char16_t c : s) {
    out.push_back(static_cast<uint8_t>(c & 0xFF));
    out.push_back(static_cast<uint8_t>(c >> 8));
  }
  return out;
}

// A stub: some bytes, the placeholder, more bytes.
std::vector<uint8_t> FakeStub() {
  std::vector<uint8_t> stub = {'M', 'Z', 0x90, 0, 1, 2, 3};
  const auto ph = Utf16Bytes(kTitlePlaceholder);
  stub.insert(stub.end(), ph.begin(), ph.end());
  stub.insert(stub.end(), {9, 8, 7, 6});
  return stub;
}

std::u16string TitleInStub(const std::vector<uint8_t>& stub) {
  std::u16string s;
  for (size_t i = 0; i < 30; ++i) s.push_back(static_cast<char16_t>(stub[7 + 2 * i] | (stub[8 + 2 * i] << 8)));
  return s;
}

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
  for (const Case& c : cases) {
    std::vector<uint8_t> stub = FakeStub();
    const std::vector<uint8_t> before = stub;
    ASSERT_TRUE(PatchTitle(stub, c.title)) << c.title;
    ASSERT_EQ(stub.size(), before.size());
    EXPECT_EQ(TitleInStub(stub), c.expected) << c.title;
    EXPECT_TRUE(std::equal(stub.begin(), stub.begin() + 7, before.begin()));
    EXPECT_TRUE(std::equal(stub.end() - 4, stub.end(), before.end() - 4));
  }
}

TEST(TitlePatch, EmptyTitleOrMissingPlaceholderLeavesTheStubUnchanged) {
  for (std::string title : {"", "   "}) {
    std::vector<uint8_t> stub = FakeStub();
    EXPECT_FALSE(PatchTitle(stub, title));
    EXPECT_EQ(stub, FakeStub());
  }
  std::vector<uint8_t> noPlaceholder = {1, 2, 3};
  EXPECT_FALSE(PatchTitle(noPlaceholder, "Sea"));
  EXPECT_EQ(noPlaceholder, (std::vector<uint8_t>{1, 2, 3}));
}

}  // namespace
}  // namespace gd
