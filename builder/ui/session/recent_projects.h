// The projects opened or saved last, newest first, as the File menu lists them
// ("&1 C:\Projects\Sea.gdk"). The list is kept per user beside the remembered
// folders: here are its order, its menu texts, its registry values and what
// choosing an entry does.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "builder/project/missing_files.h"
#include "builder/ui/session/remembered_folders.h"

namespace gd {

class ProjectSession;

class RecentProjects {
 public:
  static constexpr size_t kMostListed = 8;

  // The list as it was stored: empty, repeated and surplus entries are left out.
  explicit RecentProjects(const std::vector<std::string>& stored = {});

  const std::vector<std::string>& Paths() const { return paths_; }
  // A project was opened or saved: it goes to the top (the same file named in
  // other letter case counts once, as Windows names files).
  void Used(const std::string& path);
  void Remove(const std::string& path);

 private:
  std::vector<std::string> paths_;
};

// The menu entry of the project at `index` (0 for the newest): its number as
// the access key, then the path, shortened in the middle to about `width`
// characters with the file name kept whole, "&" doubled so it shows.
std::string RecentProjectMenuText(size_t index, std::string_view path, size_t width = 60);

// The registry value of the entry at `index` (0 for the newest): "RecentProject1" to "RecentProject8".
std::string RecentProjectValueName(size_t index);

// The question asked when a listed project's file is gone (Yes, No; question icon).
std::string RecentProjectMissingQuestion(std::string_view path);

enum class ListedProjectOutcome {
  kOpened,
  kNotOpened,  // the changes' question was cancelled, or the file could not be read
  kMissingKept,
  kMissingTakenOff,  // gone, and the user agreed to take it off the list
};

// Choosing a listed project. A file that is gone is not opened; `askYesNo`
// asks whether it should leave the list (before any other question, as
// nothing would be replaced). Otherwise it opens as the file the Open
// dialog returns: a changed project is offered for saving first.
ListedProjectOutcome OpenListedProject(ProjectSession& session, const std::string& path, const FileExists& exists,
                                       const std::function<bool(const std::string& question)>& askYesNo);

#ifdef _WIN32
// The list under `key` below HKEY_CURRENT_USER (the builder's key); values
// that are missing or garbled are passed over, so a damaged store shows what
// is usable in it and nothing else.
RecentProjects LoadRecentProjects(std::string_view key = kBuilderRegistryKey);
// Writes the whole list, removing the values of entries it no longer has;
// false when the key cannot be written (an unwritable profile only costs the list).
bool StoreRecentProjects(const RecentProjects& recent, std::string_view key = kBuilderRegistryKey);
#endif

}  // namespace gd
