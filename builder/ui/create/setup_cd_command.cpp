#include "builder/ui/create/setup_cd_command.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "builder/compile/build_job.h"
#include "package/utf8_text.h"

namespace gd {

namespace fs = std::filesystem;

namespace {

SetupCdChoice ChoiceOf(const ProjectRecord& edited) {
  return {ProposedSetupCdName(edited.title), edited.addRemoveEntry, edited.startMenuShortcuts, edited.desktopShortcut};
}

bool WriteTextFile(const fs::path& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  file.close();
  return !file.fail();
}

// The setup and the autorun file in the temporary folder go however the command ends.
class TemporaryFiles {
 public:
  void Add(fs::path path) { paths_.push_back(std::move(path)); }
  ~TemporaryFiles() {
    for (const fs::path& path : paths_) {
      std::error_code ignored;
      fs::remove(path, ignored);
    }
  }

 private:
  std::vector<fs::path> paths_;
};

}  // namespace

std::string ProposedSetupCdName(std::string_view title) {
  std::string name(title.empty() ? kUntitledSetupCdName : title);
  std::replace(name.begin(), name.end(), ' ', '_');
  return name;
}

bool SetupCdNameHasSpace(std::string_view name) { return name.find(' ') != std::string_view::npos; }

SetupCdOutcome RunSetupCdCommand(ProjectSession& session, SetupCdHost& host) {
  ProjectRecord& edited = session.Pages().edited;
  const SetupCdChoice proposal = ChoiceOf(edited);
  const std::optional<SetupCdChoice> choice = host.AskSetupCd(proposal);
  if (!choice) return SetupCdOutcome::kCancelled;

  // The boxes go back to the Create page on OK, whatever the name.
  if (choice->addRemove != proposal.addRemove || choice->startMenu != proposal.startMenu ||
      choice->desktop != proposal.desktop) {
    edited.addRemoveEntry = choice->addRemove;
    edited.startMenuShortcuts = choice->startMenu;
    edited.desktopShortcut = choice->desktop;
    session.MarkModified();
    host.SaveOptionsChanged();
  }
  // Only the name counts: spaces in the temporary folder's path do not reach the autorun file.
  if (SetupCdNameHasSpace(choice->name)) {
    host.ShowWarning(kSetupCdNameSpaceWarning);
    return SetupCdOutcome::kNameHasSpace;
  }

  const std::string setupName = choice->name + ".exe";
  const fs::path setup = host.TempFolder() / PathFromUtf8(setupName);
  TemporaryFiles temporary;
  temporary.Add(setup);
  if (host.BuildSetup(setup) != kBuildOk) return SetupCdOutcome::kBuildFailed;

  // A writer unplugged since the builder started: nothing is cleared, copied or burnt.
  const std::unique_ptr<CdBurner> burner = host.CreateBurner();
  if (!burner || !burner->Equipped()) {
    if (burner) host.ShowError(burner->LastError());
    return SetupCdOutcome::kWriterGone;
  }
  // A staging folder not made yet is made by the copy. Anything else left in
  // it would go onto the disc beside the setup.
  const StagingClearResult cleared = burner->ClearFiles();
  if (!cleared.Cleared() && cleared.outcome != StagingClearOutcome::kFolderMissing) {
    host.ShowError(cleared.ErrorText());
    return SetupCdOutcome::kStagingNotCleared;
  }

  if (!burner->CopyToStagingArea(setup)) return SetupCdOutcome::kCopyFailed;
  const fs::path autorun = host.TempFolder() / PathFromUtf8(kAutorunFileName);
  temporary.Add(autorun);
  if (!WriteTextFile(autorun, AutorunText(setupName)) || !burner->CopyToStagingArea(autorun)) {
    return SetupCdOutcome::kCopyFailed;
  }
  burner->Burn();
  return SetupCdOutcome::kBurnStarted;
}

}  // namespace gd
