#include "builder/ui/create/build_command.h"

#include "builder/compile/build_messages.h"
#include "builder/compile/package_settings.h"
#include "builder/compile/write_package.h"
#include "builder/project/stored_path.h"
#include "builder/ui/session/remembered_folders.h"

namespace gd {

namespace {

// Every media and music file must be there; the background is looked at only
// when they all are. One message per missing file.
bool AllFilesPresent(const ProjectPages& pages, BuildCommandHost& host) {
  bool allPresent = true;
  const auto check = [&](const std::string& path) {
    if (host.FileExists(path)) return;
    host.ShowError(FileMissingMessage(path));
    allPresent = false;
  };
  for (const std::string& path : pages.media) check(path);
  for (const std::string& path : pages.music) check(path);
  if (allPresent && !pages.edited.backgroundFile.empty()) check(pages.edited.backgroundFile);
  return allPresent;
}

SaveOptions OptionsOf(const ProjectRecord& edited) {
  return {edited.installAfterBuild, edited.addRemoveEntry, edited.startMenuShortcuts, edited.desktopShortcut};
}

void SetOptions(const SaveOptions& options, ProjectRecord& edited) {
  edited.installAfterBuild = options.install;
  edited.addRemoveEntry = options.addRemove;
  edited.startMenuShortcuts = options.startMenu;
  edited.desktopShortcut = options.desktop;
}

// A target whose folder exists is taken as it stands, even over an existing
// file; otherwise the save dialog asks, with the page's boxes in its panel.
std::optional<std::string> ChooseTarget(BuildKind kind, ProjectSession& session, BuildCommandHost& host) {
  ProjectRecord& edited = session.Pages().edited;
  const std::string& current = kind == BuildKind::kSetup ? edited.setupOutput : edited.screensaverOutput;
  const std::string folder = FolderOfFile(current);
  if (!folder.empty() && host.FolderExists(folder)) return current;

  SaveOptions options = OptionsOf(edited);
  std::optional<std::string> chosen = host.ChooseTarget(kind, current, options);
  if (!chosen) return std::nullopt;
  if (options != OptionsOf(edited)) {
    SetOptions(options, edited);
    session.MarkModified();
    host.SaveOptionsChanged();
  }
  return chosen;
}

}  // namespace

std::string FileMissingMessage(std::string_view path) { return "File " + std::string(path) + " does not exist."; }

BuildKind BuildKindOf(Command command) {
  switch (command) {
    case Command::kPreview: return BuildKind::kPreview;
    case Command::kCreateSetup:
    case Command::kCreateSetupCd: return BuildKind::kSetup;
    default: return BuildKind::kScreensaver;
  }
}

std::string StoredSettingsKey(const ProjectRecord& project) {
  // The runtime names its key after the title in its package, which is this one.
  return "Software\\Glimmerdeck\\" + PackageTitle(project);
}

BuildCommandResult RunBuildCommand(BuildKind kind, ProjectSession& session, BuildCommandHost& host) {
  host.StopMedia();
  session.CheckForMissingFiles();
  const ProjectPages& pages = session.Pages();
  if (pages.media.empty() && !host.AskYesNo(kNoImagesQuestion)) return {BuildCommandOutcome::kCancelled, {}};

  if (kind == BuildKind::kSetup && pages.edited.title.empty() && host.AskYesNo(kNoTitleQuestion)) {
    host.ShowTitleBox();
    return {BuildCommandOutcome::kTitleRequested, {}};
  }

  std::filesystem::path target;
  if (kind == BuildKind::kPreview) {
    // A preview may miss files: their entries are written empty and it runs all the same.
    target = host.TempFolder() / kPreviewScreensaverName;
  } else {
    if (!AllFilesPresent(pages, host)) return {BuildCommandOutcome::kFilesMissing, {}};
    const std::optional<std::string> chosen = ChooseTarget(kind, session, host);
    if (!chosen) return {BuildCommandOutcome::kCancelled, {}};
    target = StoredPath(*chosen);
  }

  const int built = host.Build(kind, target);
  if (built == kBuildCancelled) return {BuildCommandOutcome::kBuildCancelled, {}};
  if (built != kBuildOk) return {BuildCommandOutcome::kBuildFailed, {}};
  // Settings a user stored for an earlier build of this title would override the
  // new ones. They go only once the new screensaver is written: until then they
  // belong to the earlier one, which a failed or cancelled build leaves in place.
  host.DeleteStoredSettings(StoredSettingsKey(Gather(pages)));
  const std::filesystem::path written = ForcedTarget(target, kind);
  if (kind == BuildKind::kSetup) {
    if (pages.edited.testInstall) host.Run(written, "");
  } else {
    if (pages.edited.runAfterBuild || kind == BuildKind::kPreview) host.Run(written, "/s");
    if (pages.edited.installAfterBuild && kind != BuildKind::kPreview) host.Install(written);
  }
  return {BuildCommandOutcome::kBuilt, written};
}

}  // namespace gd
