/*
 * Runs RunBuildCommand with a fake host and a ProjectSession, and compares the host's log with the
 * lines expected, so a step added, dropped or moved shows up. The fixture prepares a project whose
 * files and output folder exist in the fake's sets, and each test changes what its case needs. The
 * user is scripted through answers and dialogChoice, and a failing build through buildResult.
 * Cases looped over in one test share the session and host, so each round clears the log and sets
 * again the fields it depends on.
 */
#include "builder/ui/create/build_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>

namespace gd {
namespace {

// The window's side of a build command, recorded as one line per thing done,
// so the order of the steps shows as well as the steps.
struct FakeBuildHost : BuildCommandHost {
  // The paths that exist for the command. They are matched as exact text, so another case or slash
  // makes a file missing.
  std::set<std::string> files, folders;
  // Replies to the yes/no questions, used up from the front, one for each question.
  std::deque<bool> answers;
  // The path the user picks; empty stands for Cancel.
  std::optional<std::string> dialogChoice;
  SaveOptions dialogOptions;  // what the user leaves ticked in the panel
  int buildResult = kBuildOk;

  std::vector<std::string> log;
  // The options as the command passed them to the latest dialog, before the user's changes.
  SaveOptions optionsShown;

  void StopMedia() override { log.push_back("stop media"); }
  bool AskYesNo(std::string_view question) override {
    // Only the first line of a question is logged. Without a CR, find gives npos and substr takes
    // the whole text.
    log.push_back("ask " + std::string(question.substr(0, question.find('\r'))));
    // A question no test scripted fails the test but is still answered No, since front() on an
    // empty deque is undefined.
    if (answers.empty()) ADD_FAILURE() << "unexpected question " << question;
    if (answers.empty()) return false;
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
  }
  void ShowError(const std::string& message) override { log.push_back("error " + message); }
  void ShowTitleBox() override { log.push_back("title box"); }
  bool FileExists(const std::string& path) override { return files.count(path) > 0; }
  bool FolderExists(const std::string& path) override { return folders.count(path) > 0; }
  std::filesystem::path TempFolder() override { return "/temp"; }
  std::optional<std::string> ChooseTarget(BuildKind kind, const std::string& proposed,
                                          SaveOptions& options) override {
    log.push_back(std::string(kind == BuildKind::kSetup ? "setup" : "screensaver") + " dialog at " + proposed);
    optionsShown = options;
    // As in ChooseBuildTarget, the options change only when a path was chosen.
    if (dialogChoice) options = dialogOptions;
    return dialogChoice;
  }
  void SaveOptionsChanged() override { log.push_back("options changed"); }
  void DeleteStoredSettings(const std::string& key) override { log.push_back("delete " + key); }
  // The kind is not logged; the target path is what tells the builds apart in the log.
  int Build(BuildKind, const std::filesystem::path& target) override {
    log.push_back("build " + target.string());
    return buildResult;
  }
  void Run(const std::filesystem::path& program, std::string_view arguments) override {
    // The space is added only when there are arguments, so a program run without them leaves no
    // trailing blank in the expected line.
    log.push_back("run " + program.string() + (arguments.empty() ? "" : " ") + std::string(arguments));
  }
  void Install(const std::filesystem::path& screensaver) override { log.push_back("install " + screensaver.string()); }
};

// Keeps entries whose files are gone, as a user answering No does.
struct KeepMissingEntries : SessionHost {
  SaveChangesAnswer AskSaveChanges() override { return SaveChangesAnswer::kNo; }
  std::optional<std::string> ChooseProjectToOpen() override { return std::nullopt; }
  std::optional<std::string> ChooseProjectToSave() override { return std::nullopt; }
  bool AskRemoveMissingFiles() override {
    ++missingQuestions;
    return false;
  }
  void ShowError(const std::string&) override {}
  int missingQuestions = 0;
};

// Members are built in the order they are declared: host_ and sessionHost_ come before session_,
// which is given the one and a lambda reading the other, and they outlive it.
class BuildCommandTest : public ::testing::Test {
 protected:
  // The session asks the same file set as the command, so erasing a path from host_.files makes it
  // missing for both.
  BuildCommandTest() : session_(sessionHost_, {"English"}, [this](const std::string& p) { return host_.FileExists(p); }) {
    ProjectPages& pages = session_.Pages();
    pages.media = {"C:\\Pics\\a.jpg", "C:\\Pics\\b.jpg"};
    // One item for each of the two media entries; a test that empties one list empties the other
    // as well.
    pages.items.resize(2);
    pages.music = {"C:\\Music\\m.wav"};
    pages.edited.title = "Sea";
    pages.edited.screensaverOutput = "C:\\Out\\Sea.scr";
    pages.edited.setupOutput = "C:\\Out\\SeaSetup.exe";
    pages.edited.installAfterBuild = false;
    host_.files = {"C:\\Pics\\a.jpg", "C:\\Pics\\b.jpg", "C:\\Music\\m.wav"};
    // The folder of both outputs exists, so neither kind needs the save dialog unless a test
    // changes its path.
    host_.folders = {"C:\\Out"};
  }

  BuildCommandResult Run(BuildKind kind) { return RunBuildCommand(kind, session_, host_); }
  ProjectRecord& Edited() { return session_.Pages().edited; }

  FakeBuildHost host_;
  KeepMissingEntries sessionHost_;
  ProjectSession session_;
};

TEST(BuildKindOfTest, EachCommandBuildsItsKind) {
  const std::pair<Command, BuildKind> cases[] = {
      {Command::kPreview, BuildKind::kPreview},          {Command::kCreateScreensaver, BuildKind::kScreensaver},
      {Command::kCreateSetup, BuildKind::kSetup},        {Command::kCreateSetupCd, BuildKind::kSetup},
      {Command::kWizard, BuildKind::kScreensaver},
  };
  // The streamed number tells which row failed.
  for (const auto& [command, kind] : cases) EXPECT_EQ(BuildKindOf(command), kind) << static_cast<int>(command);
}

TEST_F(BuildCommandTest, AScreensaverWithItsFolderPresentIsBuiltWithoutDialogAndLaunchedAndInstalled) {
  Edited().runAfterBuild = true;
  Edited().installAfterBuild = true;
  const BuildCommandResult result = Run(BuildKind::kScreensaver);
  EXPECT_EQ(result.outcome, BuildCommandOutcome::kBuilt);
  // The settings stored under the title go after the build has succeeded and before the launch, so
  // the new screensaver does not start with them. The missing dialog line shows that the target
  // was used as it stood.
  EXPECT_EQ(host_.log, (std::vector<std::string>{"stop media", "build C:\\Out\\Sea.scr",
                                                 "delete Software\\Glimmerdeck\\Sea", "run C:\\Out\\Sea.scr /s",
                                                 "install C:\\Out\\Sea.scr"}));
}

TEST_F(BuildCommandTest, ATargetTypedWithoutExtensionIsLaunchedAndInstalledWithIt) {
  Edited().screensaverOutput = "C:\\Out\\Sea";
  Edited().runAfterBuild = true;
  Edited().installAfterBuild = true;
  const BuildCommandResult result = Run(BuildKind::kScreensaver);
  EXPECT_EQ(result.written, std::filesystem::path("C:\\Out\\Sea.scr"));
  // The build gets the path as typed, while launch and installation get the written path with .scr
  // added. Taking the last four lines leaves the opening "stop media" out of the comparison.
  EXPECT_EQ(std::vector<std::string>(host_.log.end() - 4, host_.log.end()),
            (std::vector<std::string>{"build C:\\Out\\Sea", "delete Software\\Glimmerdeck\\Sea",
                                      "run C:\\Out\\Sea.scr /s", "install C:\\Out\\Sea.scr"}));
}

TEST_F(BuildCommandTest, ABuiltScreensaverIsLaunchedAndInstalledOnlyAsItsBoxesSay) {
  struct Case {
    bool launch, install;
    std::vector<std::string> after;
  };
  // Both boxes ticked together is the case of the test for a target whose folder is present.
  const Case cases[] = {
      {false, false, {}},
      {true, false, {"run C:\\Out\\Sea.scr /s"}},
      {false, true, {"install C:\\Out\\Sea.scr"}},
  };
  for (const Case& c : cases) {
    host_.log.clear();
    Edited().runAfterBuild = c.launch;
    Edited().installAfterBuild = c.install;
    Run(BuildKind::kScreensaver);
    // Comparison starts behind the build line, so these rows speak only of what follows a build.
    const auto built = std::find(host_.log.begin(), host_.log.end(), "build C:\\Out\\Sea.scr");
    // This has to be an ASSERT: going on would step past the end of the log.
    ASSERT_NE(built, host_.log.end());
    std::vector<std::string> after{"delete Software\\Glimmerdeck\\Sea"};
    after.insert(after.end(), c.after.begin(), c.after.end());
    EXPECT_EQ(std::vector<std::string>(built + 1, host_.log.end()), after) << c.launch << c.install;
  }
}

TEST_F(BuildCommandTest, APreviewIsWrittenToTheTemporaryFolderAndRunEvenWithMissingFiles) {
  host_.files.erase("C:\\Pics\\b.jpg");
  Edited().installAfterBuild = true;  // a preview is never installed
  Edited().screensaverOutput = "";    // nor asks for a target
  const BuildCommandResult result = Run(BuildKind::kPreview);
  EXPECT_EQ(result.outcome, BuildCommandOutcome::kBuilt);
  // Joined with the platform's separator: "/" natively, "\\" in the Windows build.
  const std::filesystem::path temp = "/temp";
  // The two spellings differ only in the case of the extension, which Windows file names ignore.
  // There is no error line for b.jpg and no install line, although the box is ticked.
  EXPECT_EQ(host_.log, (std::vector<std::string>{"stop media", "build " + (temp / "SSPREV.SCR").string(),
                                                 "delete Software\\Glimmerdeck\\Sea",
                                                 "run " + (temp / "SSPREV.scr").string() + " /s"}));
  // The missing picture is asked about once; the session host answers No, so both entries are
  // still listed afterwards.
  EXPECT_EQ(sessionHost_.missingQuestions, 1);
  EXPECT_EQ(session_.Pages().media.size(), 2u);
}

TEST_F(BuildCommandTest, EveryMissingFileIsNamedAndNothingIsBuilt) {
  struct Case {
    std::vector<std::string> gone;
    std::string background;
    std::vector<std::string> messages;
  };
  // The first row loses a picture and the music, and both are reported, the picture first. The
  // second loses a picture and the background, and only the picture is reported; the third shows
  // the background reported when the lists are whole.
  const Case cases[] = {
      {{"C:\\Pics\\a.jpg", "C:\\Music\\m.wav"},
       "",
       {"error File C:\\Pics\\a.jpg does not exist.", "error File C:\\Music\\m.wav does not exist."}},
      // The background is looked at only once the lists are complete.
      {{"C:\\Pics\\b.jpg"}, "C:\\Bg\\gone.jpg", {"error File C:\\Pics\\b.jpg does not exist."}},
      {{}, "C:\\Bg\\gone.jpg", {"error File C:\\Bg\\gone.jpg does not exist."}},
  };
  for (const BuildKind kind : {BuildKind::kScreensaver, BuildKind::kSetup}) {
    for (const Case& c : cases) {
      host_.log.clear();
      // The file set is restored each round, as the previous case erased entries from it.
      host_.files = {"C:\\Pics\\a.jpg", "C:\\Pics\\b.jpg", "C:\\Music\\m.wav"};
      for (const auto& gone : c.gone) host_.files.erase(gone);
      Edited().backgroundFile = c.background;
      const BuildCommandResult result = Run(kind);
      EXPECT_EQ(result.outcome, BuildCommandOutcome::kFilesMissing);
      // Nothing but the messages may follow "stop media": no dialog, no build and no deletion of
      // settings.
      std::vector<std::string> expected{"stop media"};
      expected.insert(expected.end(), c.messages.begin(), c.messages.end());
      EXPECT_EQ(host_.log, expected) << c.background;
    }
  }
}

TEST_F(BuildCommandTest, AnEmptyListIsBuiltOnlyWhenTheUserSaysSo) {
  session_.Pages().media.clear();
  session_.Pages().items.clear();
  // No ends the command right after the question, with two lines in the log. Yes lets the same
  // empty project through to the end, where the deletion as last line also shows that nothing was
  // launched or installed.
  host_.answers = {false};
  EXPECT_EQ(Run(BuildKind::kScreensaver).outcome, BuildCommandOutcome::kCancelled);
  EXPECT_EQ(host_.log, (std::vector<std::string>{"stop media", "ask Your screen saver does not contain any images."}));

  host_.log.clear();
  host_.answers = {true};
  EXPECT_EQ(Run(BuildKind::kScreensaver).outcome, BuildCommandOutcome::kBuilt);
  EXPECT_EQ(host_.log.back(), "delete Software\\Glimmerdeck\\Sea");
}

TEST_F(BuildCommandTest, ASetupWithoutTitleAsksForItAndYesShowsTheTitleBox) {
  Edited().title = "";
  // Yes means the user wants to enter a title, so the command stops at the title box without
  // building.
  host_.answers = {true};
  EXPECT_EQ(Run(BuildKind::kSetup).outcome, BuildCommandOutcome::kTitleRequested);
  EXPECT_EQ(host_.log, (std::vector<std::string>{"stop media",
                                                 "ask You have not entered the title of your screen saver.",
                                                 "title box"}));
}

TEST_F(BuildCommandTest, ASetupWithoutTitleBuildsUnderTheDefaultTitleOnNoAndRunsOnlyForATest) {
  Edited().title = "";
  Edited().runAfterBuild = true;      // the screensaver's boxes do not touch a setup
  Edited().installAfterBuild = true;
  // The question comes again in the second round because building under the default title leaves
  // the project's own title empty. One No is queued for each round.
  for (const bool testInstall : {false, true}) {
    host_.log.clear();
    host_.answers = {false};
    Edited().testInstall = testInstall;
    EXPECT_EQ(Run(BuildKind::kSetup).outcome, BuildCommandOutcome::kBuilt);
    std::vector<std::string> expected{"stop media", "ask You have not entered the title of your screen saver.",
                                      "build C:\\Out\\SeaSetup.exe", "delete Software\\Glimmerdeck\\My Screen Saver"};
    // A setup is started without arguments, unlike a screensaver, which gets /s.
    if (testInstall) expected.push_back("run C:\\Out\\SeaSetup.exe");
    EXPECT_EQ(host_.log, expected);
  }
}

TEST_F(BuildCommandTest, OnlyASetupAsksForTheTitle) {
  Edited().title = "";
  // No answer is queued, so a question about the title would fail in AskYesNo.
  for (const BuildKind kind : {BuildKind::kScreensaver, BuildKind::kPreview}) {
    host_.log.clear();
    EXPECT_EQ(Run(kind).outcome, BuildCommandOutcome::kBuilt);
    // The entries before it are "stop media" and the build; a question or a dialog would shift the
    // index.
    EXPECT_EQ(host_.log[2], "delete Software\\Glimmerdeck\\My Screen Saver");
  }
}

TEST_F(BuildCommandTest, ATargetWithoutItsFolderGoesThroughTheDialogWhosePanelMirrorsThePageBoxes) {
  // One dialog round: the path proposed, the boxes the user leaves, and the path written. The
  // dialog returns C:\Out\Chosen without an extension, so the written path shows each kind adding
  // its own, .scr or .exe.
  struct Case {
    BuildKind kind;
    std::string proposed;
    SaveOptions chosen;
    std::string written;
  };
  const Case cases[] = {
      {BuildKind::kScreensaver, "D:\\Gone\\Sea.scr", {.install = true}, "C:\\Out\\Chosen.scr"},
      {BuildKind::kSetup, "D:\\Gone\\SeaSetup.exe", {.addRemove = false, .startMenu = true, .desktop = true},
       "C:\\Out\\Chosen.exe"},
  };
  for (const Case& c : cases) {
    host_.log.clear();
    // D:\Gone is not among the fake's folders, which is what brings up the dialog.
    Edited().screensaverOutput = "D:\\Gone\\Sea.scr";
    Edited().setupOutput = "D:\\Gone\\SeaSetup.exe";
    Edited().installAfterBuild = false;
    Edited().addRemoveEntry = true;
    Edited().startMenuShortcuts = false;
    Edited().desktopShortcut = false;
    host_.dialogChoice = "C:\\Out\\Chosen";
    host_.dialogOptions = c.chosen;
    const BuildCommandResult result = Run(c.kind);
    EXPECT_EQ(result.written, std::filesystem::path(c.written));
    // In order: install, addRemove, startMenu, desktop. The page has only addRemove on, and all
    // four values are passed whatever the kind; the dialog decides which boxes to show.
    EXPECT_EQ(host_.optionsShown, (SaveOptions{false, true, false, false}));
    EXPECT_EQ(host_.log[1], std::string(c.kind == BuildKind::kSetup ? "setup" : "screensaver") + " dialog at " +
                                c.proposed);
    // The page is told directly after the dialog, before any build line.
    EXPECT_EQ(host_.log[2], "options changed");
    EXPECT_EQ((SaveOptions{Edited().installAfterBuild, Edited().addRemoveEntry, Edited().startMenuShortcuts,
                           Edited().desktopShortcut}),
              c.chosen);
    EXPECT_TRUE(session_.Modified());
    // The output box keeps what the user typed there.
    EXPECT_EQ(c.kind == BuildKind::kSetup ? Edited().setupOutput : Edited().screensaverOutput, c.proposed);
  }
}

TEST_F(BuildCommandTest, ATargetGivenAsABareNameOrNothingAsksAndCancelBuildsNothing) {
  // Neither an empty path nor a bare file name has a folder part to check, so both ask. The
  // proposal is the text exactly as typed, which for the empty one leaves the log line ending in a
  // blank.
  for (const std::string& output : {std::string(), std::string("Sea.scr")}) {
    host_.log.clear();
    Edited().screensaverOutput = output;
    host_.dialogChoice.reset();
    EXPECT_EQ(Run(BuildKind::kScreensaver).outcome, BuildCommandOutcome::kCancelled);
    EXPECT_EQ(host_.log, (std::vector<std::string>{"stop media", "screensaver dialog at " + output}));
    // A cancelled dialog must not mark the project as changed.
    EXPECT_FALSE(session_.Modified());
  }
}

// The screensaver built before stays, and so do the settings its user stored.
TEST_F(BuildCommandTest, AFailedOrCancelledBuildIsNeitherLaunchedNorInstalledAndKeepsTheStoredSettings) {
  // Every follow-up step is switched on, the test install of a setup included, so that only the
  // failed build can be what holds them back.
  Edited().runAfterBuild = true;
  Edited().installAfterBuild = true;
  for (const BuildKind kind : {BuildKind::kScreensaver, BuildKind::kPreview, BuildKind::kSetup}) {
    for (const int failure : {kBuildWriteFailed, kBuildSetupStubMissing, kBuildSaverStubMissing, kBuildCancelled}) {
      host_.log.clear();
      host_.buildResult = failure;
      Edited().testInstall = true;
      // A copy, not a reference: Edited() returns the live record, which would always equal
      // itself.
      const ProjectRecord before = Edited();
      EXPECT_EQ(Run(kind).outcome,
                failure == kBuildCancelled ? BuildCommandOutcome::kBuildCancelled : BuildCommandOutcome::kBuildFailed);
      // The two lines are "stop media" and the build, which leaves no room for a deletion, launch
      // or installation.
      EXPECT_EQ(host_.log.size(), 2u) << failure;
      // rfind from position 0 matches only at the start, so this tests the prefix whatever target
      // the kind has.
      EXPECT_EQ(host_.log.back().rfind("build ", 0), 0u) << failure;
      EXPECT_EQ(Edited(), before) << "the project is unchanged";
      EXPECT_FALSE(session_.Modified());
    }
  }
}

TEST(FileMissingMessageTest, NamesThePath) {
  // The same text follows "error " in the log lines of the missing-file cases above.
  EXPECT_EQ(FileMissingMessage("C:\\Pics\\a.jpg"), "File C:\\Pics\\a.jpg does not exist.");
}

}  // namespace
}  // namespace gd
