/*
 * Tests CheckInstallTarget, which returns a variant holding either a checked InstallTarget or a
 * message that says why the setup's record is refused. One table lists records that must pass,
 * with the folder and subfolder they must give; the other lists records that must be refused, with
 * a fragment of the expected message. The last test covers the path helpers JoinWindowsPath and
 * FileStem.
 */
#include "installer/core/install_target.h"

#include <gtest/gtest.h>

namespace gd {
namespace {

SetupRecord Record(std::string name, std::string folder, std::string subfolder) {
  SetupRecord r;
  r.screensaverName = std::move(name);
  r.systemFolder = std::move(folder);
  r.subfolder = std::move(subfolder);
  return r;
}

TEST(InstallTarget, AcceptsPlainNamesUnderTheTwoKnownFolders) {
  struct Case {
    SetupRecord record;
    SystemFolder folder;
    const char* subfolder;
  } cases[] = {
      {Record("Harbour Lights.scr", "<Windows>\\", ""), SystemFolder::kWindows, ""},
      {Record("Sea.SCR", "<program files>\\", "Glimmer Savers"), SystemFolder::kProgramFiles, "Glimmer Savers"},
      {Record("Sea.scr", "<Program Files>\\", "A\\B/C\\"), SystemFolder::kProgramFiles, "A\\B\\C"},
      {Record("M\xfcller's Bilder.scr", "<Windows>\\", "Sch\xf6n"), SystemFolder::kWindows, "Sch\xf6n"},
  };
  for (const auto& c : cases) {
    const auto result = CheckInstallTarget(c.record);
    // GoogleTest evaluates the streamed text only when the check fails, so std::get asks for the
    // message only when there is one. On a pass it would throw.
    ASSERT_TRUE(std::holds_alternative<InstallTarget>(result)) << c.record.screensaverName << ": "
                                                               << std::get<std::string>(result);
    const auto& target = std::get<InstallTarget>(result);
    EXPECT_EQ(target.systemFolder, c.folder);
    EXPECT_EQ(target.subfolder, c.subfolder);
    EXPECT_EQ(target.fileName, c.record.screensaverName);
  }
}

TEST(InstallTarget, RefusesNamesThatLeadElsewhere) {
  struct Case {
    SetupRecord record;
    const char* says;
  } cases[] = {
      {Record("..\\..\\x.scr", "<Windows>\\", ""), "not allow"},
      {Record("C:\\Windows\\system32\\x.scr", "<Windows>\\", ""), "drive"},
      {Record("sub/x.scr", "<Windows>\\", ""), "not allow"},
      {Record("..", "<Windows>\\", ""), "folder"},
      {Record("", "<Windows>\\", ""), "empty"},
      {Record("x?.scr", "<Windows>\\", ""), "not allow"},
      {Record("x\t.scr", "<Windows>\\", ""), "not allow"},
      {Record("x.scr.", "<Windows>\\", ""), "dot or a blank"},
      {Record("CON.scr", "<Windows>\\", ""), "device"},
      {Record("lpt1.scr", "<Windows>\\", ""), "device"},
      {Record("x.exe", "<Windows>\\", ""), ".scr"},
      {Record(".scr", "<Windows>\\", ""), ".scr"},
      {Record("x.scr", "<Windows>\\", "..\\Fonts"), "subfolder"},
      {Record("x.scr", "<Windows>\\", "A\\..\\..\\B"), "subfolder"},
      {Record("x.scr", "<Windows>\\", "\\Windows"), "not relative"},
      {Record("x.scr", "<Windows>\\", "C:\\Temp"), "subfolder"},
      {Record("x.scr", "<Windows>\\", "A\\\\B"), "empty"},
      {Record("x.scr", "<Windows>\\", "A\\.\\B"), "subfolder"},
      {Record("x.scr", "<System>\\", ""), "unknown folder"},
      {Record("x.scr", "C:\\Windows\\", ""), "unknown folder"},
      {Record("x.scr", "", ""), "unknown folder"},
  };
  for (const auto& c : cases) {
    const auto result = CheckInstallTarget(c.record);
    ASSERT_TRUE(std::holds_alternative<std::string>(result))
        << c.record.screensaverName << " in " << c.record.subfolder << " accepted";
    // Comparing a fragment ties each case to its own reason for refusal, yet leaves the rest of
    // the wording free to change.
    EXPECT_NE(std::get<std::string>(result).find(c.says), std::string::npos)
        << c.record.screensaverName << " / " << c.record.subfolder << ": " << std::get<std::string>(result);
  }
}

TEST(InstallTarget, JoinsAndStems) {
  EXPECT_EQ(JoinWindowsPath("C:\\Windows", "x.scr"), "C:\\Windows\\x.scr");
  // A drive's root already ends in a backslash and must not get a second one.
  EXPECT_EQ(JoinWindowsPath("C:\\", "x.scr"), "C:\\x.scr");
  EXPECT_EQ(FileStem("Harbour Lights.scr"), "Harbour Lights");
  // The stem ends at the last dot, so earlier dots stay part of the name.
  EXPECT_EQ(FileStem("a.b.scr"), "a.b");
}

}  // namespace
}  // namespace gd
