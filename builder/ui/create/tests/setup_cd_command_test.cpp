#include "builder/ui/create/setup_cd_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "builder/compile/build_job.h"

namespace gd {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  if (!fs::is_directory(folder)) return names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A CD writer whose staging folder is a real folder; every call is logged.
struct FakeBurner : CdBurner {
  FakeBurner(std::vector<std::string>& log, fs::path staging) : log(log), staging(std::move(staging)) {}
  bool Equipped() const override { return equipped; }
  const std::string& LastError() const override { return lastError; }
  StagingClearResult ClearFiles() override {
    log.push_back("clear");
    const StagingClearResult result = ClearStagingFolder(staging, burning);
    lastError = result.ErrorText();
    return result;
  }
  bool CopyToStagingArea(const fs::path& file) override {
    log.push_back("copy " + file.filename().string());
    if (failCopyOf == file.filename().string()) return false;
    fs::create_directories(staging);
    return fs::copy_file(file, staging / file.filename(), fs::copy_options::overwrite_existing);
  }
  void Burn() override {
    log.push_back("burn " + [this] {
      std::string staged;
      for (const std::string& name : Names(staging)) staged += (staged.empty() ? "" : ",") + name;
      return staged;
    }());
  }

  std::vector<std::string>& log;
  fs::path staging;
  bool equipped = true;
  bool burning = false;
  std::string failCopyOf;
  std::string lastError;
};

struct FakeCdHost : SetupCdHost {
  fs::path temp, staging;
  std::optional<SetupCdChoice> answer;  // what the user leaves in the dialog; nothing: Cancel
  int buildResult = kBuildOk;
  bool writerThere = true;
  std::string writerGoneText = "No CD Burner was found";
  bool burning = false;
  std::string failCopyOf;

  std::vector<std::string> log;
  SetupCdChoice shown;

  std::optional<SetupCdChoice> AskSetupCd(const SetupCdChoice& proposal) override {
    log.push_back("dialog");
    shown = proposal;
    return answer;
  }
  void ShowWarning(std::string_view message) override { log.push_back("warning " + std::string(message)); }
  void ShowError(std::string_view message) override { log.push_back("error " + std::string(message)); }
  void SaveOptionsChanged() override { log.push_back("options changed"); }
  fs::path TempFolder() override { return temp; }
  int BuildSetup(const fs::path& target) override {
    log.push_back("build " + target.lexically_relative(temp).string());
    // A failed build leaves no target, as the package writer does.
    if (buildResult == kBuildOk) std::ofstream(target, std::ios::binary) << "MZ setup";
    return buildResult;
  }
  std::unique_ptr<CdBurner> CreateBurner() override {
    log.push_back("create burner");
    auto burner = std::make_unique<FakeBurner>(log, staging);
    burner->equipped = writerThere;
    if (!writerThere) burner->lastError = writerGoneText;
    burner->burning = burning;
    burner->failCopyOf = failCopyOf;
    return burner;
  }
};

struct KeepEverything : SessionHost {
  SaveChangesAnswer AskSaveChanges() override { return SaveChangesAnswer::kNo; }
  std::optional<std::string> ChooseProjectToOpen() override { return std::nullopt; }
  std::optional<std::string> ChooseProjectToSave() override { return std::nullopt; }
  bool AskRemoveMissingFiles() override { return false; }
  void ShowError(const std::string&) override {}
};

class SetupCdCommandTest : public ::testing::Test {
 protected:
  SetupCdCommandTest() : session_(sessionHost_, {"English"}, [](const std::string&) { return true; }) {
    std::random_device random;
    root_ = fs::temp_directory_path() / ("gd-setup-cd-" + std::to_string(random()));
    host_.temp = root_ / "Temp";
    host_.staging = root_ / "Burn";
    fs::create_directories(host_.temp);
    fs::create_directories(host_.staging);
    std::ofstream(host_.staging / "old.txt") << "from an earlier disc";
    ProjectRecord& edited = session_.Pages().edited;
    edited.title = "My Sea Saver";
    edited.addRemoveEntry = true;
    edited.startMenuShortcuts = false;
    edited.desktopShortcut = true;
    host_.answer = SetupCdChoice{"My_Sea_Saver", true, false, true};
  }
  ~SetupCdCommandTest() override {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  SetupCdOutcome Run() { return RunSetupCdCommand(session_, host_); }
  ProjectRecord& Edited() { return session_.Pages().edited; }

  fs::path root_;
  FakeCdHost host_;
  KeepEverything sessionHost_;
  ProjectSession session_;
};

TEST(ProposedSetupCdNameTest, TurnsSpacesIntoUnderscoresAndNamesAnUntitledSetup) {
  const std::pair<std::string, std::string> cases[] = {
      {"My Sea Saver", "My_Sea_Saver"},
      {"", "Screensaver_setup"},
      {"Sea", "Sea"},
      {" two  spaces ", "_two__spaces_"},
      {"Mer \xC3\xA9t\xC3\xA9", "Mer_\xC3\xA9t\xC3\xA9"},
  };
  for (const auto& [title, name] : cases) {
    EXPECT_EQ(ProposedSetupCdName(title), name) << title;
    EXPECT_FALSE(SetupCdNameHasSpace(ProposedSetupCdName(title))) << title;
  }
}

TEST(SetupCdNameHasSpaceTest, FindsASpaceAnywhere) {
  const std::pair<std::string, bool> cases[] = {
      {"My_Sea_Saver", false}, {"My Sea_Saver", true}, {" lead", true}, {"trail ", true}, {"", false}, {"a\tb", false},
  };
  for (const auto& [name, hasSpace] : cases) EXPECT_EQ(SetupCdNameHasSpace(name), hasSpace) << name;
}

TEST_F(SetupCdCommandTest, OkBuildsStagesTheSetupWithItsAutorunFileBurnsAndLeavesNoTemporaryCopy) {
  EXPECT_EQ(Run(), SetupCdOutcome::kBurnStarted);

  EXPECT_EQ(host_.shown, (SetupCdChoice{"My_Sea_Saver", true, false, true}));
  EXPECT_EQ(host_.log, (std::vector<std::string>{"dialog", "build My_Sea_Saver.exe", "create burner", "clear",
                                                 "copy My_Sea_Saver.exe", "copy autorun.inf",
                                                 "burn My_Sea_Saver.exe,autorun.inf"}));
  EXPECT_EQ(Names(host_.staging), (std::vector<std::string>{"My_Sea_Saver.exe", "autorun.inf"}));
  EXPECT_EQ(ReadFile(host_.staging / "autorun.inf"),
            "[autorun]\r\nOPEN=My_Sea_Saver.exe\r\nICON=My_Sea_Saver.exe\r\n");
  EXPECT_EQ(ReadFile(host_.staging / "My_Sea_Saver.exe"), "MZ setup");
  EXPECT_EQ(Names(host_.temp), std::vector<std::string>{});
  EXPECT_FALSE(session_.Modified());  // the boxes came back as they were
}

TEST_F(SetupCdCommandTest, OkTakesTheEditedNameAndGivesTheBoxesBackToTheCreatePage) {
  host_.answer = SetupCdChoice{"Harbour", false, true, false};
  EXPECT_EQ(Run(), SetupCdOutcome::kBurnStarted);
  EXPECT_EQ(host_.log[1], "options changed");
  EXPECT_EQ(host_.log[2], "build Harbour.exe");
  EXPECT_EQ(ReadFile(host_.staging / "autorun.inf"), "[autorun]\r\nOPEN=Harbour.exe\r\nICON=Harbour.exe\r\n");
  EXPECT_FALSE(Edited().addRemoveEntry);
  EXPECT_TRUE(Edited().startMenuShortcuts);
  EXPECT_FALSE(Edited().desktopShortcut);
  EXPECT_TRUE(session_.Modified());
}

TEST_F(SetupCdCommandTest, AnUntitledProjectProposesTheUntitledName) {
  Edited().title.clear();
  host_.answer.reset();
  Run();
  EXPECT_EQ(host_.shown.name, "Screensaver_setup");
}

TEST_F(SetupCdCommandTest, CancelChangesNeitherTheBoxesNorAnyFile) {
  host_.answer.reset();
  const ProjectRecord before = Edited();
  EXPECT_EQ(Run(), SetupCdOutcome::kCancelled);
  EXPECT_EQ(host_.log, std::vector<std::string>{"dialog"});
  EXPECT_EQ(Edited().addRemoveEntry, before.addRemoveEntry);
  EXPECT_EQ(Edited().startMenuShortcuts, before.startMenuShortcuts);
  EXPECT_EQ(Edited().desktopShortcut, before.desktopShortcut);
  EXPECT_FALSE(session_.Modified());
  EXPECT_EQ(Names(host_.staging), std::vector<std::string>{"old.txt"});
  EXPECT_EQ(Names(host_.temp), std::vector<std::string>{});
}

// Every way the command ends before the burn, with what was done and what stays.
TEST_F(SetupCdCommandTest, EndsBeforeTheBurnLeavingNoTemporaryCopy) {
  struct Case {
    std::string what;
    std::function<void(FakeCdHost&)> arrange;
    SetupCdOutcome outcome;
    std::vector<std::string> log;
    std::vector<std::string> staged;
  };
  const std::vector<std::string> untouched{"old.txt"};
  const Case cases[] = {
      {"a name with a space", [](FakeCdHost& h) { h.answer->name = "My Sea"; }, SetupCdOutcome::kNameHasSpace,
       {"dialog", "warning " + std::string(kSetupCdNameSpaceWarning)}, untouched},
      {"a failed build", [](FakeCdHost& h) { h.buildResult = kBuildSetupStubMissing; }, SetupCdOutcome::kBuildFailed,
       {"dialog", "build My_Sea_Saver.exe"}, untouched},
      {"a writer gone since the start", [](FakeCdHost& h) { h.writerThere = false; }, SetupCdOutcome::kWriterGone,
       {"dialog", "build My_Sea_Saver.exe", "create burner", "error No CD Burner was found"}, untouched},
      {"a writer that says recording is off",
       [](FakeCdHost& h) {
         h.writerThere = false;
         h.writerGoneText = "CD Recording not enabled on Burn drive.";
       },
       SetupCdOutcome::kWriterGone,
       {"dialog", "build My_Sea_Saver.exe", "create burner", "error CD Recording not enabled on Burn drive."},
       untouched},
      {"a staging folder being burnt", [](FakeCdHost& h) { h.burning = true; }, SetupCdOutcome::kStagingNotCleared,
       {"dialog", "build My_Sea_Saver.exe", "create burner", "clear",
        "error Cannot delete staging files while burning!"},
       untouched},
      {"the setup's copy failing", [](FakeCdHost& h) { h.failCopyOf = "My_Sea_Saver.exe"; },
       SetupCdOutcome::kCopyFailed, {"dialog", "build My_Sea_Saver.exe", "create burner", "clear", "copy My_Sea_Saver.exe"},
       {}},
      {"the autorun file's copy failing", [](FakeCdHost& h) { h.failCopyOf = "autorun.inf"; },
       SetupCdOutcome::kCopyFailed,
       {"dialog", "build My_Sea_Saver.exe", "create burner", "clear", "copy My_Sea_Saver.exe", "copy autorun.inf"},
       {"My_Sea_Saver.exe"}},
  };
  for (const Case& c : cases) {
    FakeCdHost host = host_;
    c.arrange(host);
    fs::remove_all(host.staging);
    fs::create_directories(host.staging);
    std::ofstream(host.staging / "old.txt") << "from an earlier disc";

    EXPECT_EQ(RunSetupCdCommand(session_, host), c.outcome) << c.what;
    EXPECT_EQ(host.log, c.log) << c.what;
    EXPECT_EQ(Names(host.staging), c.staged) << c.what;
    EXPECT_EQ(Names(host.temp), std::vector<std::string>{}) << c.what;
  }
}

TEST_F(SetupCdCommandTest, AStagingFolderNotMadeYetIsMadeByTheCopy) {
  fs::remove_all(host_.staging);
  EXPECT_EQ(Run(), SetupCdOutcome::kBurnStarted);
  EXPECT_EQ(Names(host_.staging), (std::vector<std::string>{"My_Sea_Saver.exe", "autorun.inf"}));
}

TEST_F(SetupCdCommandTest, SpacesInTheTemporaryFolderDoNotCount) {
  host_.temp = root_ / "Local Settings" / "Temp";
  fs::create_directories(host_.temp);
  EXPECT_EQ(Run(), SetupCdOutcome::kBurnStarted);
  EXPECT_EQ(host_.log[1], "build My_Sea_Saver.exe");
  EXPECT_EQ(Names(host_.temp), std::vector<std::string>{});
}

}  // namespace
}  // namespace gd
