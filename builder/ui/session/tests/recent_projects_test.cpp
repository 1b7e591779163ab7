#include "builder/ui/session/recent_projects.h"

#include <gtest/gtest.h>

namespace gd {
namespace {

TEST(RecentProjects, TheLastUsedComesFirstOnceAndAtMostEightStay) {
  RecentProjects recent;
  for (int i = 1; i <= 10; ++i) recent.Used("C:\\p\\" + std::to_string(i) + ".gdk");
  ASSERT_EQ(recent.Paths().size(), 8u);
  EXPECT_EQ(recent.Paths().front(), "C:\\p\\10.gdk");
  EXPECT_EQ(recent.Paths().back(), "C:\\p\\3.gdk");
  // Opened again under other letter case: one entry, at the top, named as just used.
  recent.Used("c:\\P\\5.GDK");
  EXPECT_EQ(recent.Paths().size(), 8u);
  EXPECT_EQ(recent.Paths().front(), "c:\\P\\5.GDK");
  EXPECT_EQ(std::count_if(recent.Paths().begin(), recent.Paths().end(),
                          [](const std::string& p) { return p == "C:\\p\\5.gdk"; }),
            0);
  recent.Remove("C:\\p\\10.gdk");
  EXPECT_EQ(recent.Paths().size(), 7u);
  EXPECT_EQ(recent.Paths()[1], "C:\\p\\9.gdk");
}

TEST(RecentProjects, AStoredListIsTakenAsItCanBe) {
  const RecentProjects recent({"", "C:\\a.gdk", "C:\\A.gdk", "C:\\b.gdk", "1", "2", "3", "4", "5", "6", "7"});
  EXPECT_EQ(recent.Paths(), (std::vector<std::string>{"C:\\a.gdk", "C:\\b.gdk", "1", "2", "3", "4", "5", "6"}));
}

TEST(RecentProjects, MenuTextsNumberTheEntriesAndShortenLongPathsInTheMiddle) {
  struct Case {
    size_t index;
    std::string path;
    std::string text;
  };
  const std::string longFolder = "C:\\Users\\Ann\\Documents\\Screensavers\\Holidays\\2026\\Summer by the sea";
  const Case cases[] = {
      {0, "C:\\Sea.gdk", "&1 C:\\Sea.gdk"},
      {7, "D:\\Salt & Pepper.gdk", "&8 D:\\Salt && Pepper.gdk"},
      {2, longFolder + "\\Harbour.gdk", "&3 C:\\Users\\Ann\\Documents\\Screensavers\\Holidays\\...\\Harbour.gdk"},
  };
  for (const Case& c : cases) EXPECT_EQ(RecentProjectMenuText(c.index, c.path), c.text) << c.path;
  // The start is cut after a whole folder name, never inside one.
  EXPECT_EQ(RecentProjectMenuText(0, "C:\\Users\\Ann\\Documents\\Screensavers\\Holidays\\Harbour.gdk", 40),
            "&1 C:\\Users\\Ann\\Documents\\...\\Harbour.gdk");
  // However long the name, the file name stays whole.
  const std::string name(80, 'x');
  EXPECT_EQ(RecentProjectMenuText(0, "C:\\a\\" + name + ".gdk"), "&1 ...\\" + name + ".gdk");
}

}  // namespace
}  // namespace gd
