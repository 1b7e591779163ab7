// The open project as the builder's window holds it: its pages, its file name,
// the modified flag, and the New, Open, Save, Save As and close flows with
// their prompts. The window answers the prompts and dialogs through
// SessionHost; nothing here needs a window, so the flows are tested natively.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builder/project/missing_files.h"
#include "builder/project/project_pages.h"
#include "builder/ui/session/edit_history.h"

namespace gd {

enum class SaveChangesAnswer { kYes, kNo, kCancel };

// The texts of the session's two questions.
inline constexpr std::string_view kSaveChangesQuestion = "Do you want to save the changes to project?";
inline constexpr std::string_view kRemoveMissingFilesQuestion =
    "One or more image files used in your screensaver project could not be found. Most likely the files have "
    "been moved or deleted. Would you like to remove missing entries?";

class SessionHost {
 public:
  virtual ~SessionHost() = default;
  // "Do you want to save the changes to project?" (Yes, No, Cancel; warning icon).
  virtual SaveChangesAnswer AskSaveChanges() = 0;
  // The project Open and Save dialogs; nothing when cancelled. A dialog that
  // returns a file remembers its folder itself.
  virtual std::optional<std::string> ChooseProjectToOpen() = 0;
  virtual std::optional<std::string> ChooseProjectToSave() = 0;
  // The question about entries whose files are gone (Yes, No; question icon).
  virtual bool AskRemoveMissingFiles() = 0;
  // An error message box captioned with the application title.
  virtual void ShowError(const std::string& message) = 0;

  // While a project is read and scattered the background preview is not
  // redrawn; it is redrawn once at the end, whatever the outcome.
  virtual void LoadingStarted() {}
  virtual void LoadingEnded() {}
  // The pages were replaced (new or opened project): controls show them anew,
  // the Media page's small preview is cleared and its player closed.
  virtual void PagesReplaced() {}
  // The project was written to its file.
  virtual void ProjectSaved() {}
  // A project file was read and taken over (a recovery copy is not one: the
  // project it restores keeps its own file name).
  virtual void ProjectOpened(const std::string& /*path*/) {}
  // Media entries at these indices (last first) were removed with their settings.
  virtual void MediaRemoved(const std::vector<size_t>& /*indices*/) {}
  virtual void CaptionChanged(const std::string& /*caption*/) {}
  // The rows the Media and Music pages have selected now, for the history.
  virtual void ReadSelection(ListsState& /*state*/) {}
  // Undo or Redo put the lists and settings of `state` into the pages: the
  // pages show them, with the rows it names selected.
  virtual void ListsRestored(const ListsState& /*state*/) {}
};

class ProjectSession {
 public:
  // `installedLanguages` begins with the default language; `exists` answers
  // for the missing-file check.
  ProjectSession(SessionHost& host, std::vector<std::string> installedLanguages, FileExists exists);

  ProjectPages& Pages() { return pages_; }
  const ProjectPages& Pages() const { return pages_; }
  const std::string& FileName() const { return fileName_; }
  // Changed since it was opened or saved: a setting was changed, or the lists
  // are not as the file holds them (undoing back to them clears the mark).
  bool Modified() const { return otherChanges_ || !history_.AtSavedState(); }
  // Every change the user makes to a setting outside the lists marks the project.
  void MarkModified() { otherChanges_ = true; }

  // A change of the media or music list or of item settings, made by `change`
  // on the pages, as one step that Undo takes back and Redo makes again.
  template <typename Change>
  void ChangeLists(std::string name, Change change) {
    ListsState before = ListsNow();
    change();
    RecordListChange(std::move(name), std::move(before));
  }
  // The same for a change made in several steps (a drag): the lists as they
  // are now, then, once the change is made, the change from `before`. A change
  // that left the lists as they were is no step.
  ListsState ListsNow() const;
  void RecordListChange(std::string name, ListsState before);
  const EditHistory& History() const { return history_; }
  // False when there is nothing to undo or redo.
  bool Undo();
  bool Redo();

  // "Glimmerdeck 4 - Name.gdk", or the title alone for a project without file.
  std::string Caption() const;

  // The commands. Each returns whether it went through.
  bool NewProject();
  bool OpenProject();
  bool SaveProject();
  bool SaveProjectAs();
  // Asks to save a modified project: whether the window may close or the
  // project be replaced.
  bool MayCloseProject();

  // Reads and takes over a project file, then checks for missing files.
  // False when the file could not be read or taken over (after the message).
  bool OpenProjectFile(const std::string& path);
  // Writes the project; false after the message when the file cannot be written.
  bool SaveProjectFile(const std::string& path);
  // Takes over a recovery copy of a project whose builder did not end cleanly:
  // it opens as changed, under the name of the file it came from (none for a
  // project never saved). False after the message when it cannot be read.
  bool RecoverProject(const std::string& copy, const std::string& originalFile);

  // The program's arguments name one project (a path with blanks may come as
  // several arguments). Nothing happens without arguments; a file that does
  // not exist shows the open-failure message and the new project stays.
  void OpenFromCommandLine(const std::vector<std::string>& arguments);

  // A project made elsewhere (the wizard) replaces the open one: it has no file
  // yet and counts as changed, so closing the builder offers to save it. The
  // caller has asked MayCloseProject first.
  void TakeNewProject(ProjectPages pages);

  // The whole open project as it stands, to put it back after `pages` were
  // shown for a while (the wizard's preview build).
  struct Snapshot {
    ProjectPages pages;
    std::string fileName;
    bool otherChanges = false;
  };
  Snapshot TakeSnapshot() const { return {pages_, fileName_, otherChanges_}; }
  void ShowPagesForAWhile(ProjectPages pages);
  void RestoreSnapshot(Snapshot snapshot);

  // Asks whether entries whose files are gone should go, and removes them on Yes.
  // Opening a project and every build start with it.
  void CheckForMissingFiles();

 private:
  // OpenProjectFile without telling the host that a file was opened.
  bool TakeOverProjectFile(const std::string& path);
  void ReplacePages(ProjectPages pages);
  void SetFileName(std::string path);
  void Restore(const std::optional<ListsState>& state);

  SessionHost& host_;
  std::vector<std::string> installedLanguages_;
  FileExists exists_;
  ProjectPages pages_ = ProjectPages::NewProject();
  std::string fileName_;
  EditHistory history_;
  // Changes outside the lists since the project was opened or saved.
  bool otherChanges_ = false;
};

// The program's arguments joined by single blanks.
std::string JoinArguments(const std::vector<std::string>& arguments);

}  // namespace gd
