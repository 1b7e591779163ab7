/*
 * Covers the list of recently used projects in two parts. The first checks the list itself: order,
 * letter case, length, menu texts and registry value names. The second opens listed projects
 * through a session on real files, with a scripted host and a recorded question about missing
 * files, and checks the outcome, what was asked and whether the opening was reported.
 */
#include "builder/ui/session/recent_projects.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "builder/project/project_file.h"
#include "builder/ui/session/project_session.h"
#include "package/tests/temp_dir.h"
#include "package/utf8_text.h"

namespace gd {
namespace {

TEST(RecentProjects, TheLastUsedComesFirstOnceAndAtMostEightStay) {
  RecentProjects recent;
  // The newest goes to the front and the ninth drops off the end, so 10 down to 3 remain.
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
  // The list was 5, 10, 9 and so on; without 10, the 9 moves up to second place.
  EXPECT_EQ(recent.Paths()[1], "C:\\p\\9.gdk");
}

TEST(RecentProjects, AStoredListIsTakenAsItCanBe) {
  // The empty path and the second spelling of a.gdk are dropped. Nine paths are left, and the
  // last, "7", is over the limit of eight. The stored order is kept.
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
  // The number shown is the index plus one, and the & before it makes it the menu's access key. An
  // & in the path is doubled, or the menu would take it as a mark too.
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
  // The file name alone has 84 characters, so every folder gives way, drive included, and the text
  // exceeds the limit.
  EXPECT_EQ(RecentProjectMenuText(0, "C:\\a\\" + name + ".gdk"), "&1 ...\\" + name + ".gdk");
}

TEST(RecentProjects, EveryEntryHasAValueOfItsOwn) {
  std::set<std::string> names;
  // Two entries with the same value name would overwrite each other in the registry; here they
  // would make the set smaller than the list.
  for (size_t i = 0; i < RecentProjects::kMostListed; ++i) names.insert(RecentProjectValueName(i));
  EXPECT_EQ(names.size(), RecentProjects::kMostListed);
  EXPECT_EQ(RecentProjectValueName(0), "RecentProject1");
  EXPECT_EQ(RecentProjectValueName(7), "RecentProject8");
}

// Answers the questions of a listed project's opening and records them.
struct ListHost : SessionHost {
  std::deque<SaveChangesAnswer> saveAnswers;
  int saveQuestions = 0;
  std::vector<std::string> errors, opened;

  SaveChangesAnswer AskSaveChanges() override {
    ++saveQuestions;
    // An unexpected question fails the test and is answered with Cancel, which keeps the open
    // project.
    if (saveAnswers.empty()) {
      ADD_FAILURE() << "asked to save unexpectedly";
      return SaveChangesAnswer::kCancel;
    }
    const SaveChangesAnswer answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
  }
  std::optional<std::string> ChooseProjectToOpen() override {
    ADD_FAILURE() << "a listed project opens without the Open dialog";
    return std::nullopt;
  }
  // Saving is always cancelled and missing media always kept, as these tests are about neither.
  std::optional<std::string> ChooseProjectToSave() override { return std::nullopt; }
  bool AskRemoveMissingFiles() override { return false; }
  void ShowError(const std::string& message) override { errors.push_back(message); }
  void ProjectOpened(const std::string& path) override { opened.push_back(path); }
};

class ListedProjectTest : public ::testing::Test {
 protected:
  // The session checks real files on disk here, so a missing project is one that was never
  // written.
  ListedProjectTest() : session_(host_, {"English"}, PathExists) {}

  std::string WriteProject(const std::string& name, int seconds) {
    ProjectPages pages = ProjectPages::NewProject();
    pages.seconds = seconds;
    EXPECT_TRUE(WriteProjectFile(dir_ / name, Gather(pages)));
    return Utf8FromPath(dir_ / name);
  }
  // Asks nothing but the missing file's question, and answers it with `answer`.
  std::function<bool(const std::string&)> Answer(bool answer) {
    return [this, answer](const std::string& question) {
      // Keeps the text, so a test can check both that the question was asked and which path it
      // named.
      questions_.push_back(question);
      return answer;
    };
  }
  ListedProjectOutcome Open(const std::string& path, bool answer = false) {
    // Uses the same check for existing files as the session, so the two cannot disagree about a
    // path.
    return OpenListedProject(session_, path, PathExists, Answer(answer));
  }
  void ChangeSomething() {
    session_.Pages().seconds = 12;
    session_.MarkModified();
  }

  testing::TempDir dir_;
  ListHost host_;
  ProjectSession session_;
  std::vector<std::string> questions_;
};

TEST_F(ListedProjectTest, AnExistingProjectOpensAsTheOpenDialogsFileAndIsReported) {
  const std::string sea = WriteProject("Sea.gdk", 21);
  EXPECT_EQ(Open(sea), ListedProjectOutcome::kOpened);
  EXPECT_EQ(session_.Pages().seconds, 21);
  EXPECT_EQ(session_.FileName(), sea);
  // The host is told the path of a project that was opened, once.
  EXPECT_EQ(host_.opened, std::vector<std::string>{sea});
  EXPECT_TRUE(questions_.empty());
  EXPECT_EQ(host_.saveQuestions, 0);
}

TEST_F(ListedProjectTest, AChangedProjectIsOfferedForSavingFirstAndCancelKeepsIt) {
  const std::string sea = WriteProject("Sea.gdk", 21);
  ChangeSomething();
  host_.saveAnswers = {SaveChangesAnswer::kCancel};
  // Cancel counts as not opened, which is a different outcome from a missing file.
  EXPECT_EQ(Open(sea), ListedProjectOutcome::kNotOpened);
  EXPECT_EQ(host_.saveQuestions, 1);
  EXPECT_EQ(session_.Pages().seconds, 12);
  EXPECT_TRUE(session_.Modified());
  EXPECT_TRUE(host_.opened.empty());

  host_.saveAnswers = {SaveChangesAnswer::kNo};
  EXPECT_EQ(Open(sea), ListedProjectOutcome::kOpened);
  // The count includes the cancelled try, so the second try asked once more.
  EXPECT_EQ(host_.saveQuestions, 2);
  EXPECT_EQ(session_.Pages().seconds, 21);
  EXPECT_FALSE(session_.Modified());
}

TEST_F(ListedProjectTest, AFileThatIsGoneIsNotOpenedAndLeavesTheListOnlyOnYes) {
  const std::string sea = WriteProject("Sea.gdk", 21);
  // Opens a project first, so that there is something a wrong step could replace.
  ASSERT_EQ(Open(sea), ListedProjectOutcome::kOpened);
  ChangeSomething();
  const std::string gone = Utf8FromPath(dir_ / "Gone.gdk");
  // Both answers must leave the session alike; only the outcome tells the caller whether to take
  // the entry off the list.
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    questions_.clear();
    EXPECT_EQ(Open(gone, yes), yes ? ListedProjectOutcome::kMissingTakenOff : ListedProjectOutcome::kMissingKept);
    ASSERT_EQ(questions_.size(), 1u);
    EXPECT_EQ(questions_[0], RecentProjectMissingQuestion(gone));
    EXPECT_NE(questions_[0].find("\"" + gone + "\""), std::string::npos) << questions_[0];
    // Nothing would be replaced: the open project and its changes stay, unasked.
    EXPECT_EQ(host_.saveQuestions, 0);
    EXPECT_EQ(session_.FileName(), sea);
    EXPECT_EQ(session_.Pages().seconds, 12);
    EXPECT_TRUE(session_.Modified());
  }
  // The one report is from the opening at the start; neither try at the missing file added
  // another.
  EXPECT_EQ(host_.opened.size(), 1u);
}

TEST_F(ListedProjectTest, AnUnreadableFileShowsTheOpenFailureAndIsNotReported) {
  const std::string sea = WriteProject("Sea.gdk", 21);
  ASSERT_EQ(Open(sea), ListedProjectOutcome::kOpened);
  // The file exists, so the question about a missing file is not asked; it fails on its content
  // and shows one error.
  testing::WriteAll(dir_ / "Broken.gdk", {'n', 'o', 't', ' ', 'x', 'm', 'l'});
  EXPECT_EQ(Open(Utf8FromPath(dir_ / "Broken.gdk")), ListedProjectOutcome::kNotOpened);
  EXPECT_EQ(host_.errors.size(), 1u);
  EXPECT_EQ(host_.opened, std::vector<std::string>{sea});
  EXPECT_TRUE(questions_.empty());
}

TEST_F(ListedProjectTest, ARecoveryCopyIsNoOpenedProject) {
  const std::string copy = WriteProject("builder-1.gdk", 33);
  // Recovering loads the pages without calling ProjectOpened, so neither the copy nor the
  // original's path is reported.
  ASSERT_TRUE(session_.RecoverProject(copy, "C:\\Projects\\Harbour.gdk"));
  EXPECT_EQ(session_.Pages().seconds, 33);
  EXPECT_TRUE(host_.opened.empty());
}

}  // namespace
}  // namespace gd
