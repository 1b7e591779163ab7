// The recent projects in the File menu of the menu bar the main window gets:
// where they stand, their texts and ids, how they follow the stored list, and
// that two builders add to one list.
#include "builder/ui/frame/recent_projects_menu.h"

#include <gtest/gtest.h>

#include "builder/ui/commands.h"
#include "builder/ui/frame/menus_and_keys.h"
#include "package/utf8_text.h"

namespace gd {
namespace {

// One entry of a menu as the system holds it.
struct Entry {
  UINT id;
  bool line;
  std::string text;
  bool operator==(const Entry&) const = default;
};

std::vector<Entry> EntriesOf(HMENU menu) {
  std::vector<Entry> entries;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_ID;
    GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
    wchar_t text[256] = {};
    GetMenuStringW(menu, static_cast<UINT>(i), text, 256, MF_BYPOSITION);
    entries.push_back({info.wID, (info.fType & MFT_SEPARATOR) != 0, Utf8FromWide(text)});
  }
  return entries;
}

class RecentProjectsMenuTest : public ::testing::Test {
 protected:
  RecentProjectsMenuTest()
      : key_("Software\\Orvanex\\Glimmerdeck\\Tests\\recent-menu-" + std::to_string(GetCurrentProcessId()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name()),
        bar_(CreateMenuBar(false)),
        file_(MenuOf(bar_, Menu::kFile)),
        plain_(EntriesOf(file_)) {}
  ~RecentProjectsMenuTest() override {
    DestroyMenu(bar_);
    RegDeleteTreeW(HKEY_CURRENT_USER, WideFromUtf8(key_).c_str());
  }

  // The File menu as CreateMenuBar makes it, with `listed` (texts) and their line before Exit.
  std::vector<Entry> Expected(const std::vector<std::string>& listed) const {
    std::vector<Entry> expected(plain_.begin(), plain_.end() - 1);
    for (size_t i = 0; i < listed.size(); ++i) {
      expected.push_back({static_cast<UINT>(kFirstRecentProjectId + i), false, listed[i]});
    }
    if (!listed.empty()) expected.push_back({static_cast<UINT>(kRecentProjectsLineId), true, ""});
    expected.push_back(plain_.back());
    return expected;
  }

  std::string key_;
  HMENU bar_;
  HMENU file_;
  std::vector<Entry> plain_;
};

TEST_F(RecentProjectsMenuTest, EntriesStandNumberedAboveExitWithALineAndNoneWhileTheListIsEmpty) {
  ASSERT_NE(file_, nullptr);
  ASSERT_GE(plain_.size(), 3u);
  ASSERT_EQ(plain_.back().id, static_cast<UINT>(Command::kExit));
  ASSERT_TRUE(plain_[plain_.size() - 2].line);

  RecentProjectsMenu menu(key_);
  menu.Attach(file_);
  EXPECT_EQ(EntriesOf(file_), plain_) << "nothing listed, nothing shown";

  menu.Used("C:\\Projects\\Harbour.gdk");
  menu.Used("D:\\Salt & Pepper.gdk");
  EXPECT_EQ(EntriesOf(file_), Expected({"&1 D:\\Salt && Pepper.gdk", "&2 C:\\Projects\\Harbour.gdk"}));
  EXPECT_EQ(menu.PathOf(kFirstRecentProjectId), "D:\\Salt & Pepper.gdk");
  EXPECT_EQ(menu.PathOf(kFirstRecentProjectId + 1), "C:\\Projects\\Harbour.gdk");
  EXPECT_EQ(menu.PathOf(kFirstRecentProjectId + 2), std::nullopt);
  EXPECT_EQ(menu.PathOf(kRecentProjectsLineId), std::nullopt);

  // Used again: to the top, once.
  menu.Used("c:\\projects\\harbour.gdk");
  EXPECT_EQ(EntriesOf(file_), Expected({"&1 c:\\projects\\harbour.gdk", "&2 D:\\Salt && Pepper.gdk"}));

  for (int i = 1; i <= 9; ++i) menu.Used("C:\\P\\" + std::to_string(i) + ".gdk");
  std::vector<std::string> eight;
  for (int i = 9; i >= 2; --i) {
    std::string text("&");
    eight.push_back(text.append(std::to_string(10 - i)).append(" C:\\P\\").append(std::to_string(i)).append(".gdk"));
  }
  EXPECT_EQ(EntriesOf(file_), Expected(eight));

  // Taken off one by one: no entry or line stays behind.
  for (int i = 9; i >= 2; --i) menu.Forget("C:\\P\\" + std::to_string(i) + ".gdk");
  EXPECT_EQ(EntriesOf(file_), plain_);
}

TEST_F(RecentProjectsMenuTest, TheListIsTheStoredOneAtTheNextStartAndTwoBuildersAddToIt) {
  {
    RecentProjectsMenu first(key_);
    first.Attach(file_);
    first.Used("C:\\Projects\\Harbour.gdk");
  }
  RecentProjectsMenu again(key_);
  again.Attach(file_);
  EXPECT_EQ(EntriesOf(file_), Expected({"&1 C:\\Projects\\Harbour.gdk"}));

  // Another builder, started meanwhile, opens a project: this one's next change keeps it.
  HMENU otherBar = CreateMenuBar(false);
  RecentProjectsMenu other(key_);
  other.Attach(MenuOf(otherBar, Menu::kFile));
  other.Used("C:\\Projects\\Pier.gdk");
  again.Used("C:\\Projects\\Lighthouse.gdk");
  EXPECT_EQ(again.Listed().Paths(), (std::vector<std::string>{"C:\\Projects\\Lighthouse.gdk", "C:\\Projects\\Pier.gdk",
                                                              "C:\\Projects\\Harbour.gdk"}));
  DestroyMenu(otherBar);
}

TEST_F(RecentProjectsMenuTest, ARelativePathIsListedAsTheFullPath) {
  RecentProjectsMenu menu(key_);
  menu.Attach(file_);
  menu.Used("Sea.gdk");
  wchar_t folder[MAX_PATH] = {};
  ASSERT_GT(GetCurrentDirectoryW(MAX_PATH, folder), 0u);
  std::string expected = Utf8FromWide(folder);
  if (!expected.ends_with('\\')) expected += '\\';
  EXPECT_EQ(menu.Listed().Paths(), std::vector<std::string>{expected + "Sea.gdk"});
}

TEST(RecentProjectsMenuIds, NeverMeetACommandsId) {
  for (int id = kRecentProjectsLineId; id < kFirstRecentProjectId + static_cast<int>(RecentProjects::kMostListed); ++id) {
    EXPECT_EQ(CommandFromId(id), std::nullopt) << id;
  }
}

}  // namespace
}  // namespace gd
