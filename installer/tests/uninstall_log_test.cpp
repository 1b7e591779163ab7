/*
 * Checks that an uninstall log comes back unchanged after Format and Parse, in the same order, and
 * that Parse drops lines it cannot use. Values may contain equals signs, so only the first one
 * separates kind from value.
 */
#include "installer/core/uninstall_log.h"

#include <gtest/gtest.h>

namespace gd {
namespace {

using Kind = UninstallLog::Kind;

TEST(UninstallLog, EveryKindSurvivesTheText) {
  UninstallLog log;
  log.Add(Kind::kTitle, "Sea \xc3\xa9t\xc3\xa9");
  log.Add(Kind::kFolder, "C:\\Program Files\\Glimmer Savers");
  log.Add(Kind::kFile, "C:\\Program Files\\Glimmer Savers\\Sea = Sky.scr");
  log.Add(Kind::kShortcut, "C:\\users\\Public\\Desktop\\Sea.lnk");
  log.Add(Kind::kUninstallEntry, "machine:Glimmerdeck Sea");
  log.Add(Kind::kScreensaverSetting, "C:\\PROGRA~1\\GLIMME~1\\SEA=SK~1.SCR");
  const std::string text = log.Format();
  EXPECT_NE(text.find("\r\nfolder=C:\\Program Files\\Glimmer Savers\r\n"), std::string::npos);
  EXPECT_EQ(UninstallLog::Parse(text).entries, log.entries);
}

TEST(UninstallLog, SkipsWhatItDoesNotKnow) {
  // Only the second line gives an entry: an unknown kind or a missing equals sign drops a line
  // without ending the parse. A bare \n is enough to end a line.
  const auto log = UninstallLog::Parse("registry=HKLM\\Software\nfile=C:\\a.scr\nno equals sign\nfile=\rFILE=b\n");
  ASSERT_EQ(log.entries.size(), 1u);
  EXPECT_EQ(log.entries[0], (UninstallLog::Entry{Kind::kFile, "C:\\a.scr"}));
}

}  // namespace
}  // namespace gd
