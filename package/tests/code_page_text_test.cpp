#include "package/code_page_text.h"

#include <gtest/gtest.h>

#include <string>

namespace gd {
namespace {

TEST(CodePage, TextGoesBackToTheCodePageAndMissingLettersBecomeQuestionMarks) {
  EXPECT_EQ(Utf16ToCodePage(u"Harbour Lights 4"), "Harbour Lights 4");
  EXPECT_EQ(Utf16ToCodePage(u""), "");
#ifndef _WIN32
  // Windows-1252: é, the euro sign and Œ have bytes of their own; Cyrillic and CJK do not.
  EXPECT_EQ(Utf16ToCodePage(u"caf\u00E9 \u20AC \u0152"), "caf\xE9 \x80 \x8C");
  EXPECT_EQ(Utf16ToCodePage(u"\u0424\u043E\u0442\u043E \u5199"), "???? ?");
  for (int byte = 1; byte < 0x100; ++byte) {
    const std::string one(1, static_cast<char>(byte));
    EXPECT_EQ(Utf16ToCodePage(CodePageToUtf16(one)), one) << byte;
  }
#endif
}

}  // namespace
}  // namespace gd
