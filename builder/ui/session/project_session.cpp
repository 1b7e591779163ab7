/*
 * Moves a project between its file, the pages and the undo history, asking the host before unsaved
 * changes are lost. Opened, new and wizard-made pages all go in through ReplacePages, which clears
 * the modified mark, so a caller whose project must count as changed sets otherChanges_ after it.
 * OpenProjectFile and RecoverProject share TakeOverProjectFile for reading. OpenProjectFile itself
 * does not ask about unsaved changes: its caller does that first, through MayCloseProject.
 */
#include "builder/ui/session/project_session.h"

#include "builder/compile/build_messages.h"
#include "builder/project/project_file.h"
#include "package/utf8_text.h"

namespace gd {
namespace {

std::string CouldNotSaveMessage() { return std::string(kApplicationTitle) + " could not save project."; }

// Either separator ends a folder: "C:\Art\Sea.gdk" gives "Sea.gdk", and a name without one comes
// back whole.
std::string NameWithoutFolder(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

ProjectSession::ProjectSession(SessionHost& host, std::vector<std::string> installedLanguages, FileExists exists)
    : host_(host), installedLanguages_(std::move(installedLanguages)), exists_(std::move(exists)) {}

std::string ProjectSession::Caption() const {
  std::string caption(kApplicationTitle);
  if (!fileName_.empty()) caption += " - " + NameWithoutFolder(fileName_);
  return caption;
}

bool ProjectSession::MayCloseProject() {
  if (!Modified()) return true;
  switch (host_.AskSaveChanges()) {
    case SaveChangesAnswer::kYes:
      SaveProject();
      return !Modified();  // a cancelled or failed save keeps the project
    case SaveChangesAnswer::kNo:
      return true;
    case SaveChangesAnswer::kCancel:
      return false;
  }
  // Reached only if the host returns a value outside the enum; that counts as Cancel, so the
  // project is kept.
  return false;
}

bool ProjectSession::NewProject() {
  if (!MayCloseProject()) return false;
  ReplacePages(ProjectPages::NewProject());
  SetFileName({});
  return true;
}

bool ProjectSession::OpenProject() {
  if (!MayCloseProject()) return false;
  // Answering No to the save question discards nothing yet: if this dialog is cancelled, the pages
  // and their modified mark are still there.
  const std::optional<std::string> path = host_.ChooseProjectToOpen();
  if (!path) return false;
  return OpenProjectFile(*path);
}

bool ProjectSession::SaveProject() {
  if (fileName_.empty()) return SaveProjectAs();
  return SaveProjectFile(fileName_);
}

bool ProjectSession::SaveProjectAs() {
  const std::optional<std::string> path = host_.ChooseProjectToSave();
  if (!path) {
    otherChanges_ = true;  // so that a following New or close asks again
    return false;
  }
  return SaveProjectFile(*path);
}

bool ProjectSession::SaveProjectFile(const std::string& path) {
  if (!WriteProjectFile(PathFromUtf8(path), Gather(pages_))) {
    // The project stays modified: closing must still offer to save it.
    host_.ShowError(CouldNotSaveMessage());
    return false;
  }
  // Both halves of Modified() are cleared, and only once the write has succeeded. The new name is
  // set before ProjectSaved, so the host can read it from FileName() there.
  otherChanges_ = false;
  history_.MarkSaved();
  SetFileName(path);
  host_.ProjectSaved();
  return true;
}

bool ProjectSession::OpenProjectFile(const std::string& path) {
  if (!TakeOverProjectFile(path)) return false;
  host_.ProjectOpened(path);
  return true;
}

bool ProjectSession::TakeOverProjectFile(const std::string& path) {
  host_.LoadingStarted();
  const ProjectReadResult read = ReadProjectFile(PathFromUtf8(path));
  if (read.status != ProjectReadStatus::kOk) {
    host_.LoadingEnded();
    host_.ShowError(ProjectUnreadableMessage());
    return false;
  }
  // Scatter fills a copy of the current pages, so whatever it does not set keeps its present
  // value. An unreadable file has returned above without touching the pages.
  ProjectPages pages = pages_;
  const bool scattered = read.project && Scatter(*read.project, installedLanguages_, pages);
  // A partial scatter stays: what was set before the failure is kept.
  ReplacePages(std::move(pages));
  if (scattered) SetFileName(path);
  // Loading ends before a message or the missing-files question appears, so the host is not left
  // in its loading state while a dialog is open.
  host_.LoadingEnded();
  if (!scattered) host_.ShowError(std::string(kProjectCorrupted));
  CheckForMissingFiles();
  return scattered;
}

bool ProjectSession::RecoverProject(const std::string& copy, const std::string& originalFile) {
  if (!TakeOverProjectFile(copy)) return false;
  // Taking over the copy has set the copy's own path as file name and cleared the modified mark.
  // Both are put right here; otherwise Save would write into the recovery copy instead of the
  // user's file.
  SetFileName(originalFile);
  otherChanges_ = true;
  return true;
}

void ProjectSession::OpenFromCommandLine(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return;
  const std::string path = JoinArguments(arguments);
  if (!exists_(path)) {
    host_.ShowError(ProjectUnreadableMessage());
    return;
  }
  OpenProjectFile(path);
}

void ProjectSession::TakeNewProject(ProjectPages pages) {
  ReplacePages(std::move(pages));
  otherChanges_ = true;
  SetFileName({});
}

void ProjectSession::ShowPagesForAWhile(ProjectPages pages) {
  // The history, file name and modified mark stay as they are, so the history fits the pages again
  // once RestoreSnapshot puts them back.
  pages_ = std::move(pages);
  host_.PagesReplaced();
}

void ProjectSession::RestoreSnapshot(Snapshot snapshot) {
  pages_ = std::move(snapshot.pages);
  otherChanges_ = snapshot.otherChanges;
  host_.PagesReplaced();
  if (snapshot.fileName != fileName_) SetFileName(std::move(snapshot.fileName));
}

void ProjectSession::ReplacePages(ProjectPages pages) {
  pages_ = std::move(pages);
  otherChanges_ = false;
  // Must follow the new pages, since it reads their lists. Starting afresh keeps Undo from
  // bringing back lists of the previous project.
  history_ = EditHistory(ListsOf(pages_));
  host_.PagesReplaced();
}

ListsState ProjectSession::ListsNow() const {
  ListsState state = ListsOf(pages_);
  host_.ReadSelection(state);
  return state;
}

void ProjectSession::RecordListChange(std::string name, ListsState before) {
  ListsState after = ListsNow();
  if (after.SameLists(before)) return;
  history_.Record(std::move(name), std::move(before), std::move(after));
}

bool ProjectSession::Undo() {
  if (!history_.CanUndo()) return false;
  Restore(history_.Undo());
  return true;
}

bool ProjectSession::Redo() {
  if (!history_.CanRedo()) return false;
  Restore(history_.Redo());
  return true;
}

void ProjectSession::Restore(const std::optional<ListsState>& state) {
  if (!state) return;
  // The pages are filled before the host is told, because it shows what they hold. otherChanges_
  // is left alone: undoing every list change still leaves the project modified if a setting was
  // changed too.
  PutLists(*state, pages_);
  host_.ListsRestored(*state);
}

void ProjectSession::SetFileName(std::string path) {
  fileName_ = std::move(path);
  host_.CaptionChanged(Caption());
}

void ProjectSession::CheckForMissingFiles() {
  const MissingFiles missing = FindMissingFiles(pages_, exists_);
  if (!missing.Any() || !host_.AskRemoveMissingFiles()) return;
  // Running the removal as a list change lets Undo bring the entries back, and it can leave a
  // project modified right after opening.
  ChangeLists("Remove Missing Items", [&] {
    RemoveMissingFiles(missing, pages_);
    host_.MediaRemoved(missing.media);
  });
}

// {"C:\My", "Sea.gdk"} gives "C:\My Sea.gdk". No blank is added while the result is still empty.
std::string JoinArguments(const std::vector<std::string>& arguments) {
  std::string joined;
  for (const std::string& argument : arguments) {
    if (!joined.empty()) joined += ' ';
    joined += argument;
  }
  return joined;
}

}  // namespace gd
