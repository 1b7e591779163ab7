#include "builder/project/stored_path.h"

#include <gtest/gtest.h>

#include "package/code_page_text.h"
#include "package/utf8_text.h"

namespace gd {
namespace {

TEST(StoredPath, Utf8TextIsTakenAsUtf8) {
  const std::string cases[] = {
      "C:\\Pictures\\harbour.jpg",
      "C:\\Users\\\xD0\x90\xD0\xBD\xD0\xBD\xD0\xB0\\\xE5\x86\x99\xE7\x9C\x9F.jpg",  // Анна, 写真
      "C:\\Users\\Jos\xC3\xA9\\pier.png",                                          // José
  };
  for (const auto& stored : cases) EXPECT_EQ(Utf8FromPath(StoredPath(stored)), stored);
}

TEST(StoredPath, OtherTextIsTheCodePageOfFilesWrittenBefore) {
  // "José" as an earlier version stored it: é is one byte of the code page.
  const std::string stored = "C:\\Users\\Jos\xE9\\pier.png";
  EXPECT_EQ(Utf8FromPath(StoredPath(stored)), Utf16ToUtf8(CodePageToUtf16(stored)));
#ifndef _WIN32
  EXPECT_EQ(Utf8FromPath(StoredPath(stored)), "C:\\Users\\Jos\xC3\xA9\\pier.png");  // Windows-1252 here
#endif
}

}  // namespace
}  // namespace gd
