// The recent projects in the File menu: numbered entries above Exit, parted
// from it by a line, none at all while the list is empty. The list itself is
// kept in the user's registry key (session/recent_projects.h). Each change is
// made to the list as it is stored at that moment, so that builders running
// side by side add to one list, and the entries are then shown anew.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "builder/ui/session/recent_projects.h"

namespace gd {

// The menu command ids of the entries (the newest first) and of their line.
// They follow the command table's ids (builder/ui/commands.h) and never meet them.
inline constexpr int kRecentProjectsLineId = 1100;
inline constexpr int kFirstRecentProjectId = 1101;

class RecentProjectsMenu {
 public:
  // `registryKey` below HKEY_CURRENT_USER; tests give a key of their own.
  explicit RecentProjectsMenu(std::string registryKey = std::string(kBuilderRegistryKey));

  // Shows the stored list in `fileMenu`, the menu bar's File menu with Exit in it.
  void Attach(HMENU fileMenu);
  // A project was opened or saved under `path` (made a full path here): it heads the list.
  void Used(const std::string& path);
  // Takes `path` off the list.
  void Forget(const std::string& path);
  const RecentProjects& Listed() const { return recent_; }
  // The project an entry's command id stands for; nothing for other ids.
  std::optional<std::string> PathOf(int id) const;

  // Carries out the menu command `id` when it is an entry's (false for any
  // other id): the listed project opens as File > Open would open it, and a
  // file that is gone is offered to be taken off the list (`askYesNo` asks).
  bool Choose(int id, ProjectSession& session, const std::function<bool(const std::string& question)>& askYesNo);

 private:
  template <typename Change>
  void ChangeStored(Change change);
  void Show();

  std::string registryKey_;
  HMENU fileMenu_ = nullptr;
  RecentProjects recent_;
};

}  // namespace gd
