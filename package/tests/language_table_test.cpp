/*
 * Checks how a language text is parsed into the pairs of one section and how English texts are
 * looked up in them. The first tests use a table object of their own; the last goes through the
 * process-wide table behind LoadLanguage, Translate and FreeLanguage. In both, a text without a
 * pair comes back unchanged.
 */
#include "package/language_table.h"

#include <gtest/gtest.h>

namespace gd {
namespace {

struct Case {
  const char* what;
  const char* table;
  const char* english;
  const char* shown;
};

// Each row parses its own table, so no pair carries over. The #13 rows show that the conversion
// covers both sides of a pair: callers ask with a real CR LF in the English text, not with the
// marker.
TEST(LanguageTable, TranslatesTheScreenSaverSection) {
  const Case cases[] = {
      {"pair of the section", "Screen Saver\r\nClose=Schliessen\r\n", "Close", "Schliessen"},
      {"no pair: English", "Screen Saver\r\nClose=Schliessen\r\n", "About", "About"},
      {"keys are case-sensitive", "Screen Saver\r\nclose=schliessen\r\n", "Close", "Close"},
      {"first of two equal keys wins", "Screen Saver\r\nClose=Eins\r\nClose=Zwei\r\n", "Close", "Eins"},
      {"value keeps further '='", "Screen Saver\r\nSpeed=a=b\r\n", "Speed", "a=b"},
      {"accelerator kept", "Screen Saver\r\n&Mute sounds=&Stumm\r\n", "&Mute sounds", "&Stumm"},
      {"value #13 is a line break", "Screen Saver\r\nSpeed=Tempo#13wahl\r\n", "Speed", "Tempo\r\nwahl"},
      {"English line break is #13 in the key", "Screen Saver\r\nA#13B=X\r\n", "A\r\nB", "X"},
      {"bracketed header is another section", "[Screen Saver]\r\nClose=Zu\r\n", "Close", "Close"},
      {"pairs before any header are skipped", "Close=Zu\r\nScreen Saver\r\n", "Close", "Close"},
      {"other sections skipped", "Builder\r\nClose=B\r\nScreen Saver\r\nClose=S\r\n", "Close", "S"},
      {"a later header ends the section", "Screen Saver\r\nOther\r\nClose=Zu\r\n", "Close", "Close"},
      {"lone LF ends lines", "Screen Saver\nClose=Zu\nSpeed=T\n", "Speed", "T"},
      {"lone CR ends lines", "Screen Saver\rClose=Zu\rSpeed=T", "Speed", "T"},
      {"empty table", "", "Close", "Close"},
  };
  for (const Case& c : cases) {
    const LanguageTable table = LanguageTable::Parse(c.table, "Screen Saver");
    EXPECT_EQ(table.Translate(c.english), c.shown) << c.what;
  }
}

// With no section name the headers X and Y filter nothing and are not keys themselves. Keys keeps
// the repeated "a", while Translate still answers with its first value, "1".
TEST(LanguageTable, EmptySectionNameTakesEveryPairInOrder) {
  const LanguageTable table = LanguageTable::Parse("a=1\r\nX\r\nb=2\r\nY\r\na=3\r\n", "");
  EXPECT_EQ(table.Keys(), (std::vector<std::string>{"a", "b", "a"}));
  EXPECT_EQ(table.Translate("a"), "1");
}

// The table is shared by the whole process, so the first check relies on nothing being loaded yet,
// and the final FreeLanguage leaves it that way for later tests.
TEST(LanguageTable, ProcessTableExistsOnlyBetweenLoadAndFree) {
  EXPECT_EQ(Translate("Close"), "Close");
  LoadLanguage("Screen Saver\r\nClose=Zu\r\n", "Screen Saver");
  EXPECT_EQ(Translate("Close"), "Zu");
  FreeLanguage();
  EXPECT_EQ(Translate("Close"), "Close");
}

}  // namespace
}  // namespace gd
