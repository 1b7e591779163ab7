/*
 * Checks how installed languages are listed from a folder's file names: the built-in default comes
 * first, then the names of .ini files without their extension, matched in either letter case, and
 * a folder that does not exist leaves just the default.
 */
#include "builder/project/languages.h"

#include <gtest/gtest.h>

#include "package/tests/temp_dir.h"

namespace gd {
namespace {

TEST(Languages, DefaultFirstThenIniFilesByName) {
  testing::TempDir dir;
  for (const char* name : {"Deutsch.ini", "espanol.INI", "Arabic.ini", "readme.txt", ".ini", "Dutch.ini.bak"})
    testing::WriteAll(dir / name, {'x'});
  // The extension alone is not enough: a directory ending in .ini stays out.
  std::filesystem::create_directory(dir / "Folder.ini");
  EXPECT_EQ(InstalledLanguages(FileNamesIn(dir.Path())),
            (std::vector<std::string>{"Default (English)", "Arabic", "Deutsch", "espanol"}));
}

TEST(Languages, AMissingFolderGivesOnlyTheDefault) {
  testing::TempDir dir;
  EXPECT_EQ(InstalledLanguages(FileNamesIn(dir / "none")), (std::vector<std::string>{"Default (English)"}));
}

TEST(Languages, FolderDependsOnTheWindowsVersion) {
  EXPECT_EQ(LanguagesFolder(true, "B", "A"), std::filesystem::path("B") / "languages");
  EXPECT_EQ(LanguagesFolder(false, "B", "A"), std::filesystem::path("A") / "Orvanex" / "Pictorell" / "Languages");
}

}  // namespace
}  // namespace gd
