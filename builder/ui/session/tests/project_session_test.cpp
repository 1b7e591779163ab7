/*
 * Runs a project session against a scripted host: a test queues the answers to the dialogs it
 * expects, calls the session, then checks the pages, the file name, the modified mark and what the
 * host was told. Project files are really written to a temporary folder, while media files may
 * exist in name only. The later tests cover undo of list changes and how it moves the modified
 * mark.
 */
#include "builder/ui/session/project_session.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "builder/project/project_file.h"
#include "package/tests/temp_dir.h"
#include "package/utf8_text.h"

namespace gd {
namespace {

// Answers the session's questions from queues and records what it was shown.
struct FakeHost : SessionHost {
  // A test queues one answer for each question it expects; a question without an answer fails the
  // test in Next.
  std::deque<SaveChangesAnswer> saveAnswers;
  // A nullopt in these queues is a cancelled dialog.
  std::deque<std::optional<std::string>> openChoices, saveChoices;
  bool removeMissing = true;

  int saveQuestions = 0, missingQuestions = 0, loadingStarted = 0, loadingEnded = 0;
  std::vector<std::string> errors, captions;
  // Holds the latest report only, as each one replaces the one before.
  std::vector<size_t> removedMedia;

  SaveChangesAnswer AskSaveChanges() override {
    ++saveQuestions;
    return Next(saveAnswers);
  }
  std::optional<std::string> ChooseProjectToOpen() override { return Next(openChoices); }
  std::optional<std::string> ChooseProjectToSave() override { return Next(saveChoices); }
  bool AskRemoveMissingFiles() override {
    ++missingQuestions;
    return removeMissing;
  }
  void ShowError(const std::string& message) override { errors.push_back(message); }
  void LoadingStarted() override { ++loadingStarted; }
  void LoadingEnded() override { ++loadingEnded; }
  void MediaRemoved(const std::vector<size_t>& indices) override { removedMedia = indices; }
  void CaptionChanged(const std::string& caption) override { captions.push_back(caption); }
  // The selection is kept by the host and not by the pages, so the session has to ask for it to
  // complete a state.
  void ReadSelection(ListsState& state) override { state.selectedMedia = selectedMedia; }
  // Takes over the restored selection as a real list would, so the next ReadSelection reports it.
  void ListsRestored(const ListsState& state) override {
    restored.push_back(state);
    selectedMedia = state.selectedMedia;
  }
  std::vector<size_t> selectedMedia;
  std::vector<ListsState> restored;

  template <typename T>
  static T Next(std::deque<T>& queue) {
    // ADD_FAILURE records the failure but does not leave the function, so an empty queue needs the
    // second check before front() is reached.
    if (queue.empty()) ADD_FAILURE() << "the session asked a question the test did not expect";
    if (queue.empty()) return T{};
    T answer = queue.front();
    queue.pop_front();
    return answer;
  }
};

const std::vector<std::string> kLanguages = {"English"};

class ProjectSessionTest : public ::testing::Test {
 protected:
  ProjectSessionTest() : session_(host_, kLanguages, [this](const std::string& p) { return Exists(p); }) {}

  bool Exists(const std::string& path) const {
    // A path counts as there when the test lists it in present_ or when it is on disk, so media
    // need no real files.
    return present_.count(path) > 0 || std::filesystem::exists(PathFromUtf8(path));
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  // A project file with the given media list, all of whose files exist unless named in `gone`.
  std::string WriteProject(const std::string& name, std::vector<std::string> media) {
    ProjectPages pages = ProjectPages::NewProject();
    pages.media = std::move(media);
    // Media and items are parallel lists with one item for each media row, so both must have the
    // same length.
    pages.items.resize(pages.media.size());
    // Differs from the 12 of ChangeSomething, so a test can tell what came from the file from an
    // unsaved change.
    pages.seconds = 9;
    EXPECT_TRUE(WriteProjectFile(dir_ / name, Gather(pages)));
    return Path(name);
  }
  void ChangeSomething() {
    // The pages are changed directly, which the history does not record, so the mark has to be set
    // by hand.
    session_.Pages().seconds = 12;
    session_.MarkModified();
  }

  testing::TempDir dir_;
  FakeHost host_;
  std::set<std::string> present_;
  // Declared last, so it is built after and destroyed before the host and the set of paths that
  // its callback reads.
  ProjectSession session_;
};

TEST_F(ProjectSessionTest, SaveWritesWhatTheProjectWriterGivesAndShowsTheName) {
  ChangeSomething();
  host_.saveChoices = {Path("Sea.gdk")};
  EXPECT_TRUE(session_.SaveProject());  // no file yet: Save As
  const std::vector<uint8_t> written = testing::ReadAll(dir_ / "Sea.gdk");
  // The expected text comes from the session's own pages, so the file must match the project
  // writer byte for byte.
  const std::string expected = WriteProjectText(Gather(session_.Pages()));
  EXPECT_EQ(std::string(written.begin(), written.end()), expected);
  EXPECT_FALSE(session_.Modified());
  EXPECT_EQ(session_.Caption(), "Glimmerdeck 4 - Sea.gdk");
  ASSERT_FALSE(host_.captions.empty());
  EXPECT_EQ(host_.captions.back(), "Glimmerdeck 4 - Sea.gdk");

  // With a file name, Save writes there without asking.
  ChangeSomething();
  // The file already holds 12, so another value is needed to prove that the second save wrote
  // anything.
  session_.Pages().seconds = 30;
  EXPECT_TRUE(session_.SaveProject());
  EXPECT_TRUE(host_.saveChoices.empty());
  EXPECT_EQ(ReadProjectFile(dir_ / "Sea.gdk").project->seconds, 30);
}

TEST_F(ProjectSessionTest, NewAsksOnlyForAModifiedProjectAndCancelKeepsEverything) {
  // No answer is queued, so a question about the untouched project would fail here.
  EXPECT_TRUE(session_.NewProject());
  EXPECT_EQ(host_.saveQuestions, 0);

  ChangeSomething();
  host_.saveAnswers = {SaveChangesAnswer::kCancel};
  EXPECT_FALSE(session_.NewProject());
  EXPECT_EQ(host_.saveQuestions, 1);
  // Cancel must leave both the changed value and its mark.
  EXPECT_EQ(session_.Pages().seconds, 12);
  EXPECT_TRUE(session_.Modified());

  host_.saveAnswers = {SaveChangesAnswer::kNo};
  EXPECT_TRUE(session_.NewProject());
  EXPECT_EQ(session_.Pages().seconds, ProjectPages::NewProject().seconds);
  EXPECT_FALSE(session_.Modified());
  EXPECT_EQ(session_.Caption(), "Glimmerdeck 4");
}

TEST_F(ProjectSessionTest, YesSavesBeforeClosingAndACancelledSaveAsKeepsTheProject) {
  ChangeSomething();
  // Yes without a file name: the Save dialog is cancelled, so nothing closes and
  // the project stays marked, asking again next time.
  host_.saveAnswers = {SaveChangesAnswer::kYes};
  host_.saveChoices = {std::nullopt};
  // Yes leads to a save, the save needs a name, and the cancelled Save dialog makes the whole
  // close fail.
  EXPECT_FALSE(session_.MayCloseProject());
  EXPECT_TRUE(session_.Modified());

  host_.saveAnswers = {SaveChangesAnswer::kYes};
  host_.saveChoices = {Path("Kept.gdk")};
  // With a name given, closing is allowed only after the write; the file read back below holds the
  // changed 12.
  EXPECT_TRUE(session_.MayCloseProject());
  EXPECT_EQ(ReadProjectFile(dir_ / "Kept.gdk").project->seconds, 12);
}

TEST_F(ProjectSessionTest, ACancelledSaveAsMarksEvenAnUnchangedProject) {
  host_.saveChoices = {std::nullopt};
  EXPECT_FALSE(session_.SaveProjectAs());
  // Cancelling Save As sets the mark although nothing was changed, which is why NewProject asks
  // its question below.
  EXPECT_TRUE(session_.Modified());
  host_.saveAnswers = {SaveChangesAnswer::kNo};
  EXPECT_TRUE(session_.NewProject());
  EXPECT_EQ(host_.saveQuestions, 1);
}

TEST_F(ProjectSessionTest, AFailedWriteKeepsTheNameAndTheModifiedMark) {
  ChangeSomething();
  // The folder does not exist, so the write fails after the user has already chosen a name.
  host_.saveChoices = {Path("no such folder/x.gdk")};
  EXPECT_FALSE(session_.SaveProject());
  EXPECT_EQ(host_.errors, std::vector<std::string>{"Glimmerdeck 4 could not save project."});
  EXPECT_TRUE(session_.Modified());
  // The new name is taken over only once the write has succeeded, so the project stays unnamed and
  // no caption is sent.
  EXPECT_EQ(session_.FileName(), "");
  EXPECT_TRUE(host_.captions.empty());
}

TEST_F(ProjectSessionTest, OpenShowsTheFileAndClearsTheMark) {
  const std::string path = WriteProject("Reef.gdk", {});
  ChangeSomething();
  // The No gives up the 12 seconds, and the 9 from the file must replace them.
  host_.saveAnswers = {SaveChangesAnswer::kNo};
  host_.openChoices = {path};
  EXPECT_TRUE(session_.OpenProject());
  EXPECT_EQ(session_.Pages().seconds, 9);
  EXPECT_FALSE(session_.Modified());
  EXPECT_EQ(session_.FileName(), path);
  EXPECT_EQ(session_.Caption(), "Glimmerdeck 4 - Reef.gdk");
  // The start and end of loading come as a pair, once for the open.
  EXPECT_EQ(host_.loadingStarted, 1);
  EXPECT_EQ(host_.loadingEnded, 1);
  EXPECT_EQ(host_.missingQuestions, 0);
}

TEST_F(ProjectSessionTest, AnUnreadableFileLeavesTheProjectAsItWas) {
  ChangeSomething();
  // No answer is queued, so asking about the unsaved change would fail the test.
  EXPECT_FALSE(session_.OpenProjectFile(Path("missing.gdk")));
  EXPECT_EQ(host_.errors, std::vector<std::string>{"Glimmerdeck 4 could not open the project."});
  EXPECT_EQ(session_.Pages().seconds, 12);
  EXPECT_TRUE(session_.Modified());
  EXPECT_EQ(host_.loadingEnded, 1);  // the background preview is redrawn whatever the outcome
}

TEST_F(ProjectSessionTest, AFileWithoutAProjectIsCorruptedAndKeepsTheOldName) {
  const std::string good = WriteProject("Good.gdk", {});
  ASSERT_TRUE(session_.OpenProjectFile(good));
  // The file can be read but holds no project, which gives another message than a file that cannot
  // be read.
  testing::WriteAll(dir_ / "Empty.gdk", {'<', 'x', '>'});
  EXPECT_FALSE(session_.OpenProjectFile(Path("Empty.gdk")));
  EXPECT_EQ(host_.errors, std::vector<std::string>{"Project file is corrupted or invalid."});
  EXPECT_EQ(session_.FileName(), good);
}

TEST_F(ProjectSessionTest, MissingFilesAreRemovedOnlyWhenTheUserAgrees) {
  // Leaves b.jpg and d.jpg missing, at rows 1 and 3 of the four.
  present_ = {"C:\\a.jpg", "C:\\c.jpg"};
  const std::string path = WriteProject("Gone.gdk", {"C:\\a.jpg", "C:\\b.jpg", "C:\\c.jpg", "C:\\d.jpg"});

  host_.removeMissing = false;
  ASSERT_TRUE(session_.OpenProjectFile(path));
  EXPECT_EQ(host_.missingQuestions, 1);
  EXPECT_EQ(session_.Pages().media.size(), 4u);
  // Keeping the missing entries leaves the pages as the file has them, so there is nothing to
  // save.
  EXPECT_FALSE(session_.Modified());

  host_.removeMissing = true;
  ASSERT_TRUE(session_.OpenProjectFile(path));
  EXPECT_EQ(session_.Pages().media, (std::vector<std::string>{"C:\\a.jpg", "C:\\c.jpg"}));
  EXPECT_EQ(session_.Pages().items.size(), 2u);
  // The removed rows are reported from the highest down. Erasing row 3 and then row 1 hits the
  // right rows, while erasing row 1 first would move d.jpg to row 2.
  EXPECT_EQ(host_.removedMedia, (std::vector<size_t>{3, 1}));
  // The pages now hold fewer rows than the file, so the project counts as changed.
  EXPECT_TRUE(session_.Modified());
}

TEST_F(ProjectSessionTest, CommandLineArgumentsNameOneProjectWithBlanks) {
  std::filesystem::create_directories(dir_ / "My Projects");
  const std::string path = WriteProject("My Projects/Blue Sea.gdk", {});
  const std::string folder = Path("My");
  // The path has two blanks of its own and arrives as three arguments, which must be joined again
  // before the file is looked for.
  session_.OpenFromCommandLine({folder, "Projects/Blue", "Sea.gdk"});
  EXPECT_EQ(session_.FileName(), path);
  EXPECT_TRUE(host_.errors.empty());
}

TEST_F(ProjectSessionTest, ACommandLineFileThatDoesNotExistLeavesTheNewProject) {
  session_.OpenFromCommandLine({Path("nothing"), "here.gdk"});
  EXPECT_EQ(host_.errors, std::vector<std::string>{"Glimmerdeck 4 could not open the project."});
  EXPECT_EQ(session_.FileName(), "");
  EXPECT_EQ(session_.Pages().seconds, ProjectPages::NewProject().seconds);

  host_.errors.clear();
  // Without arguments nothing is opened, so there is no error either.
  session_.OpenFromCommandLine({});
  EXPECT_TRUE(host_.errors.empty());
}

TEST_F(ProjectSessionTest, UndoTakesBackAListChangeAndTheMarkFollowsTheSavedState) {
  const std::string path = WriteProject("sea.gdk", {"a.jpg", "b.jpg", "c.jpg"});
  // The media are listed as existing, so opening removes none of them and starts with an empty
  // history.
  present_ = {"a.jpg", "b.jpg", "c.jpg"};
  ASSERT_TRUE(session_.OpenProjectFile(path));
  session_.ChangeLists("Change Item Properties", [&] { session_.Pages().items[1].labelText = "beach"; });
  // Saves after the first change, so the saved state lies in the middle of the history and can be
  // left in both directions.
  ASSERT_TRUE(session_.SaveProject());
  const ProjectPages opened = session_.Pages();
  // The selection just before the change; ChangeLists must read it before it runs the function,
  // which clears it.
  host_.selectedMedia = {1};
  session_.ChangeLists("Remove All", [&] {
    session_.Pages().media.clear();
    session_.Pages().items.clear();
    host_.selectedMedia.clear();
  });
  EXPECT_TRUE(session_.Modified());
  EXPECT_EQ(session_.History().UndoName(), "Remove All");
  ASSERT_TRUE(session_.Undo());
  EXPECT_EQ(session_.Pages(), opened) << "rows, order and every item setting back";
  ASSERT_EQ(host_.restored.size(), 1u);
  EXPECT_EQ(host_.restored.back().selectedMedia, std::vector<size_t>{1});
  EXPECT_FALSE(session_.Modified()) << "back at what the file holds";
  // Goes back past the saved state: the label is empty again while the file holds "beach", so the
  // mark returns.
  ASSERT_TRUE(session_.Undo());
  EXPECT_EQ(session_.Pages().items[1].labelText, "");
  EXPECT_TRUE(session_.Modified());
  ASSERT_TRUE(session_.Redo());
  // The first Redo brings back the label, this one empties the lists again.
  ASSERT_TRUE(session_.Redo());
  EXPECT_TRUE(session_.Pages().media.empty());
  EXPECT_TRUE(session_.Modified());

  // Saved without the rows, undoing brings them back and marks the project again.
  host_.saveChoices.push_back(Path("sea2.gdk"));
  // Moves the saved state to the emptied lists, so the Undo that cleared the mark before now sets
  // it.
  ASSERT_TRUE(session_.SaveProjectAs());
  EXPECT_FALSE(session_.Modified());
  ASSERT_TRUE(session_.Undo());
  EXPECT_EQ(session_.Pages().media.size(), 3u);
  EXPECT_TRUE(session_.Modified());
}

TEST_F(ProjectSessionTest, AChangeOutsideTheListsKeepsTheMarkWhateverIsUndone) {
  session_.ChangeLists("Add 1 Item", [&] {
    session_.Pages().media.push_back("a.jpg");
    session_.Pages().items.emplace_back();
  });
  // This change is outside the lists and makes no history entry. Undo therefore takes back the
  // added row, but the mark must not be cleared with it.
  ChangeSomething();
  ASSERT_TRUE(session_.Undo());
  EXPECT_TRUE(session_.Pages().media.empty());
  EXPECT_TRUE(session_.Modified()) << "the seconds are still unsaved";
  EXPECT_EQ(session_.Pages().seconds, 12) << "Undo takes back only list changes";
}

TEST_F(ProjectSessionTest, NewAndOpenStartAnEmptyHistory) {
  session_.ChangeLists("Add 1 Item", [&] {
    session_.Pages().media.push_back("a.jpg");
    session_.Pages().items.emplace_back();
  });
  // The added row marked the project as changed, so NewProject asks.
  host_.saveAnswers.push_back(SaveChangesAnswer::kNo);
  ASSERT_TRUE(session_.NewProject());
  EXPECT_FALSE(session_.History().CanUndo());
  // With nothing to take back, Undo returns false.
  EXPECT_FALSE(session_.Undo());
  session_.ChangeLists("Add 1 Item", [&] {
    session_.Pages().media.push_back("b.jpg");
    session_.Pages().items.emplace_back();
  });
  host_.saveAnswers.push_back(SaveChangesAnswer::kNo);
  host_.openChoices.push_back(WriteProject("other.gdk", {}));
  ASSERT_TRUE(session_.OpenProject());
  EXPECT_FALSE(session_.History().CanUndo());
  EXPECT_FALSE(session_.Modified());
}

TEST_F(ProjectSessionTest, AChangeMadeInStepsIsOneUndoAndNoChangeIsNone) {
  session_.ChangeLists("Add 3 Items", [&] {
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
      session_.Pages().media.push_back(name);
      session_.Pages().items.emplace_back();
    }
  });
  // A drag moves its row one place at a time; the history holds the whole drag once.
  const ListsState before = session_.ListsNow();
  auto& media = session_.Pages().media;
  std::swap(media[0], media[1]);
  // The two swaps carry a.jpg to the end: a, b, c becomes b, a, c and then b, c, a.
  std::swap(media[1], media[2]);
  session_.RecordListChange("Move 1 Item", before);
  EXPECT_EQ(session_.History().UndoName(), "Move 1 Item");
  // A drag that ends where it began is no change.
  const ListsState unmoved = session_.ListsNow();
  session_.RecordListChange("Move 1 Item", unmoved);
  // A function that changes nothing adds no entry either, so the one Undo below reaches the real
  // move.
  session_.ChangeLists("Remove 0 Items", [] {});
  ASSERT_TRUE(session_.Undo());
  EXPECT_EQ(session_.Pages().media, (std::vector<std::string>{"a.jpg", "b.jpg", "c.jpg"}));
  EXPECT_EQ(session_.History().UndoName(), "Add 3 Items");
}

TEST_F(ProjectSessionTest, RemovedMissingEntriesCanBeBroughtBack) {
  const std::string path = WriteProject("gone.gdk", {"here.jpg", "gone.jpg"});
  present_ = {"here.jpg"};
  host_.removeMissing = true;
  ASSERT_TRUE(session_.OpenProjectFile(path));
  EXPECT_EQ(session_.Pages().media, std::vector<std::string>{"here.jpg"});
  EXPECT_TRUE(session_.Modified());
  // Opening empties the history, but the removal comes after that as a change of its own.
  EXPECT_EQ(session_.History().UndoName(), "Remove Missing Items");
  ASSERT_TRUE(session_.Undo());
  EXPECT_EQ(session_.Pages().media, (std::vector<std::string>{"here.jpg", "gone.jpg"}));
  // The file holds both entries, so undoing the removal arrives at the saved state.
  EXPECT_FALSE(session_.Modified());
}

TEST_F(ProjectSessionTest, ARecoveredProjectOpensAsChangedUnderItsOwnName) {
  const std::string copy = WriteProject("b1.gdk", {});
  // Read from the copy but named after the original, so FileName must never show the copy's path.
  // The mark is set because the pages were not saved under that name.
  ASSERT_TRUE(session_.RecoverProject(copy, "C:\\Projects\\Harbour.gdk"));
  EXPECT_EQ(session_.Pages().seconds, 9);
  EXPECT_EQ(session_.FileName(), "C:\\Projects\\Harbour.gdk");
  EXPECT_EQ(host_.captions.back(), "Glimmerdeck 4 - Harbour.gdk");
  EXPECT_TRUE(session_.Modified());
  // One never saved has no name.
  ASSERT_TRUE(session_.RecoverProject(copy, ""));
  EXPECT_EQ(session_.FileName(), "");
  EXPECT_TRUE(session_.Modified());
  EXPECT_FALSE(session_.RecoverProject(Path("gone.gdk"), "C:\\x.gdk"));
  EXPECT_EQ(host_.errors.back(), "Glimmerdeck 4 could not open the project.");
}

TEST(JoinArguments, SingleBlanksBetweenArguments) {
  EXPECT_EQ(JoinArguments({}), "");
  EXPECT_EQ(JoinArguments({"a.gdk"}), "a.gdk");
  // Arguments are joined as they are, with no quotes added and backslashes untouched.
  EXPECT_EQ(JoinArguments({"C:\\My", "Pics\\a", "b.gdk"}), "C:\\My Pics\\a b.gdk");
}

}  // namespace
}  // namespace gd
