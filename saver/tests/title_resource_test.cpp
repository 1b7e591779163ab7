// A compiled screensaver is still a valid program whose string 1 (its name in the
// display settings) reads back as the patched title.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "package/package_reader.h"
#include "package/package_writer.h"
#include "package/title_patch.h"
#include "saver/tests/screensaver_fixture.h"

namespace gd {
namespace {

std::wstring ResourceString1(const std::filesystem::path& program) {
  HMODULE module = LoadLibraryExW(program.c_str(), nullptr,
                                  LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (!module) return L"<not a loadable program>";
  wchar_t buffer[256] = {};
  const int n = LoadStringW(module, 1, buffer, 256);
  FreeLibrary(module);
  return std::wstring(buffer, static_cast<size_t>(n));
}

TEST(CompiledScreensaver, StringOneIsThePatchedTitle) {
  struct Case {
    std::string title;
    std::wstring expected;
  } cases[] = {
      {"Harbour Lights", L"Harbour Lights                "},
      {"An extraordinarily long screensaver title", L"An extraordinarily long screen"},
      {"", L"My Screensaver                "},
  };
  int n = 0;
  for (const Case& c : cases) {
    const auto program =
        testing::WriteScreensaver("gd-title-" + std::to_string(n++) + ".scr", c.title, {'B', 'M'});
    EXPECT_EQ(ResourceString1(program), c.expected) << c.title;
    // The package is still found behind the patched stub.
    const auto reader = PackageReader::Open(program);
    ASSERT_TRUE(reader) << c.title;
    EXPECT_EQ(reader->Texts().texts[0], c.title.empty() ? "My Screen Saver" : c.title);
    std::filesystem::remove(program);
  }
}

TEST(CompiledScreensaver, TheUnpatchedStubCarriesThePlaceholder) {
  EXPECT_EQ(ResourceString1(GD_SAVER_EXE), L"My Screensaver                ");
}

}  // namespace
}  // namespace gd
