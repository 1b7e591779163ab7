// The system's file dialogs: open (one or several files), save (with a panel of
// the caller's options below the standard controls) and the folder browser.
// Paths travel as UTF-8. A cancelled dialog returns nothing.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gd::win {

struct FileFilter {
  std::string name;      // "Pictures (*.jpg, *.png)"
  std::string patterns;  // "*.jpg;*.png"
};

// Music files: the builder's Music page and entering sounds, the screensaver's
// own playlist.
const std::vector<FileFilter>& MusicFileFilters();

// The dialogs' filter string: name and patterns of each filter, each ended by a
// NUL, and one more NUL at the end.
std::wstring FilterString(const std::vector<FileFilter>& filters);

// The paths in an open dialog's answer: one full path, or (several files
// chosen) the folder followed by the names, each ended by a NUL, with one more
// NUL at the end. Names given with their own full path are kept as they are.
std::vector<std::string> SelectedPaths(std::wstring_view answer);

struct OpenFileArgs {
  HWND owner = nullptr;
  std::string title;
  std::vector<FileFilter> filters;
  std::string folder;  // where the dialog starts; empty for the system's choice
  bool multiple = false;
  std::string defaultExtension;  // added to a name typed without one ("gdk")
  int filterIndex = 1;           // the filter chosen at first, counted from 1
};
std::vector<std::string> OpenFiles(const OpenFileArgs& args);

struct SaveFileArgs {
  HWND owner = nullptr;
  std::string title;
  std::vector<FileFilter> filters;
  std::string path;              // the proposed file
  std::string folder;            // where the dialog starts; empty for the system's choice
  std::string defaultExtension;  // added to a name typed without one ("scr")
  // A dialog template of the program's (DS_CONTROL | WS_CHILD | DS_3DLOOK |
  // WS_CLIPSIBLINGS) shown below the standard controls; 0 for none.
  int optionsTemplateId = 0;
  // The panel was created: set its controls.
  std::function<void(HWND panel)> onOptionsShown;
  // The user chose a file: read the panel's controls before it goes.
  std::function<void(HWND panel)> onOptionsAccepted;
};
std::optional<std::string> SaveFile(const SaveFileArgs& args);

// Where open and save dialogs of one kind start: the folder of the file last
// chosen in one of them. It lasts while the program runs; the builder keeps
// the folders of its dialogs longer (builder/ui/session/remembered_folders.h).
class StartFolder {
 public:
  virtual ~StartFolder() = default;
  // Empty before a file was chosen (the dialog starts where the system likes).
  virtual std::string Folder() const { return folder_; }
  // A dialog returned `file`: the next one starts in its folder.
  virtual void FileChosen(std::string_view file);

 private:
  std::string folder_;
};

// The dialogs above starting in `start`'s folder; the file chosen (the first
// of several) is where the next of its kind starts.
std::vector<std::string> OpenFiles(OpenFileArgs args, StartFolder& start);
std::optional<std::string> SaveFile(SaveFileArgs args, StartFolder& start);

// The shell's folder browser, starting at `start` when it is a folder.
std::optional<std::string> BrowseForFolder(HWND owner, std::string_view title, std::string_view start);

}  // namespace gd::win
