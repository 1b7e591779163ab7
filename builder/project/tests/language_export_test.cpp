// Converting a language file into a translation table, group by group.
#include <gtest/gtest.h>

#include <fstream>

#include "builder/project/ini_file.h"
#include "builder/project/language_export.h"
#include "package/tests/temp_dir.h"

namespace gd {
namespace {

// The template decides which groups and keys a table can hold and in what order. The expected
// texts below show that its Version group is left out.
constexpr std::string_view kTemplate =
    "[Version]\r\nversion=1.0\r\n"
    "[Screen Saver]\r\nClose=\r\n&Mute sounds=\r\nLine#13Two=\r\nAbout=\r\n"
    "[Playlist]\r\nAdd=\r\n";

struct LanguageCase {
  const char* name;
  const char* language;
  LanguageGroups groups;
  const char* expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the
// struct's raw bytes.
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }

class ExportLanguage : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(ExportLanguage, Converts) {
  testing::TempDir dir;
  // Binary mode keeps the CR LF pairs as written, and each temporary stream closes at the end of
  // its statement, so both files are complete before the export reads them.
  std::ofstream(dir / "languages.ini", std::ios::binary) << kTemplate;
  std::ofstream(dir / "Lang.ini", std::ios::binary) << GetParam().language;
  EXPECT_EQ(ExportLanguageText(dir / "languages.ini", dir / "Lang.ini", GetParam().groups), GetParam().expected);
}

// In the first case the language file puts Playlist before Screen Saver and About before Close,
// yet the table follows the template. A key without a value is dropped, but its group's name
// stays: with only About = Info given, the result is Screen Saver, then About=Info without the
// spaces, then a bare Playlist.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExportLanguage,
    ::testing::Values(
        LanguageCase{"AllGroupsInTemplateOrder",
                     "[Version]\nversion=1.0\n[Playlist]\nAdd=Zufuegen\n[Screen Saver]\nAbout=Info\nClose=Zu\n",
                     LanguageGroups::kAll, "Screen Saver\r\nClose=Zu\r\nAbout=Info\r\nPlaylist\r\nAdd=Zufuegen\r\n"},
        LanguageCase{"FirstGroupOnly", "[Screen Saver]\nClose=Zu\n[Playlist]\nAdd=Z\n", LanguageGroups::kFirstOnly,
                     "Screen Saver\r\nClose=Zu\r\n"},
        LanguageCase{"EmptyAndMissingValuesAreUntranslated", "[Screen Saver]\nClose=\nAbout = Info \n",
                     LanguageGroups::kAll, "Screen Saver\r\nAbout=Info\r\nPlaylist\r\n"},
        LanguageCase{"SectionsTheTemplateLacksGiveOnlyGroupNames", "[Other]\nClose=Zu\n", LanguageGroups::kAll,
                     "Screen Saver\r\nPlaylist\r\n"},
        LanguageCase{"LineBreakMarksAndAccelleratorsPassUnchanged",
                     "[Screen Saver]\nLine#13Two=Zeile#13Zwei\n&Mute sounds=&Stumm\n", LanguageGroups::kAll,
                     "Screen Saver\r\n&Mute sounds=&Stumm\r\nLine#13Two=Zeile#13Zwei\r\nPlaylist\r\n"},
        LanguageCase{"NamesMatchWithoutLetterCaseAndValuesMayHoldEquals", "[SCREEN saver]\nclose=a=b\n",
                     LanguageGroups::kAll, "Screen Saver\r\nClose=a=b\r\nPlaylist\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty text sets a missing file apart from one without matching sections, which still gives
// the group names.
TEST(ExportLanguageText, MissingLanguageFileGivesNothing) {
  testing::TempDir dir;
  std::ofstream(dir / "languages.ini", std::ios::binary) << kTemplate;
  EXPECT_EQ(ExportLanguageText(dir / "languages.ini", dir / "Gone.ini", LanguageGroups::kAll), "");
}

TEST(LanguageFilePath, OnlyPlainNamesNameAFile) {
  EXPECT_EQ(LanguageFilePath("langs", "Deutsch"), std::filesystem::path("langs") / "Deutsch.ini");
  for (const char* bad : {"", "..", "../secret", "..\\secret", "C:x", "a/b"})
    EXPECT_TRUE(LanguageFilePath("langs", bad).empty()) << bad;
}

// Section and key lookups ignore letter case, so K is a second entry for k and the earlier one
// answers.
TEST(IniFile, KeepsAtMost2047CharactersOfAValueAndTheFirstKeyOfAName) {
  const IniFile ini = IniFile::Parse("[s]\nk=" + std::string(3000, 'x') + "\nK=second\n");
  EXPECT_EQ(ini.Value("S", "k"), std::string(2047, 'x'));
  EXPECT_EQ(IniFile::Parse("[s]\nk=first\nK=second\n").Value("s", "K"), "first");
}

TEST(ShippedLanguages, TemplateAndExampleConvert) {
  const std::filesystem::path dir = GD_SHIPPED_LANGUAGES;
  const std::string table = ExportLanguageText(dir / "languages.ini", dir / "Deutsch.ini", LanguageGroups::kAll);
  EXPECT_EQ(table.rfind("Screen Saver\r\n", 0), 0u) << "the runtime's group comes first";
  EXPECT_NE(table.find("\r\n&Mute sounds=T\xF6ne &stumm\r\n"), std::string::npos);
  const IniFile templ = *IniFile::Load(dir / "languages.ini");
  const IniFile::Section* group = templ.FindSection("Screen Saver");
  ASSERT_TRUE(group);
  // Untranslated keys are dropped from the table, so finding each template key at the start of a
  // line proves that the shipped language translates it.
  for (const auto& e : group->entries)
    EXPECT_NE(table.find("\r\n" + e.key + "="), std::string::npos) << "untranslated: " << e.key;
}

}  // namespace
}  // namespace gd
