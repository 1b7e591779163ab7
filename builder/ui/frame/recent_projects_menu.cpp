#include "builder/ui/frame/recent_projects_menu.h"

#include "builder/ui/commands.h"
#include "builder/ui/session/project_session.h"
#include "package/utf8_text.h"

namespace gd {
namespace {

// A path given on the command line may be relative to the folder the builder
// started in; the list names the file wherever the builder starts next.
std::string FullPath(const std::string& path) {
  const std::wstring wide = WideFromUtf8(path);
  const DWORD length = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  if (length == 0) return path;
  std::wstring full(length, L'\0');
  const DWORD written = GetFullPathNameW(wide.c_str(), length, full.data(), nullptr);
  if (written == 0 || written >= length) return path;
  full.resize(written);
  return Utf8FromWide(full);
}

// Where the entries go: just above Exit (at the end of a menu without it).
UINT EntriesPosition(HMENU menu) {
  const int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    if (GetMenuItemID(menu, i) == static_cast<UINT>(Command::kExit)) return static_cast<UINT>(i);
  }
  return static_cast<UINT>(count < 0 ? 0 : count);
}

}  // namespace

RecentProjectsMenu::RecentProjectsMenu(std::string registryKey) : registryKey_(std::move(registryKey)) {}

void RecentProjectsMenu::Attach(HMENU fileMenu) {
  fileMenu_ = fileMenu;
  recent_ = LoadRecentProjects(registryKey_);
  Show();
}

template <typename Change>
void RecentProjectsMenu::ChangeStored(Change change) {
  recent_ = LoadRecentProjects(registryKey_);
  change(recent_);
  StoreRecentProjects(recent_, registryKey_);  // an unwritable profile only costs the convenience
  Show();
}

void RecentProjectsMenu::Used(const std::string& path) {
  if (path.empty()) return;
  ChangeStored([full = FullPath(path)](RecentProjects& recent) { recent.Used(full); });
}

void RecentProjectsMenu::Forget(const std::string& path) {
  ChangeStored([&path](RecentProjects& recent) { recent.Remove(path); });
}

std::optional<std::string> RecentProjectsMenu::PathOf(int id) const {
  const std::vector<std::string>& paths = recent_.Paths();
  if (id < kFirstRecentProjectId || id >= kFirstRecentProjectId + static_cast<int>(paths.size())) return std::nullopt;
  return paths[static_cast<size_t>(id - kFirstRecentProjectId)];
}

bool RecentProjectsMenu::Choose(int id, ProjectSession& session,
                                const std::function<bool(const std::string& question)>& askYesNo) {
  const std::optional<std::string> path = PathOf(id);
  if (!path) return false;
  // An opened project heads the list through the session's host (ProjectOpened).
  if (OpenListedProject(session, *path, PathExists, askYesNo) == ListedProjectOutcome::kMissingTakenOff) {
    Forget(*path);
  }
  return true;
}

void RecentProjectsMenu::Show() {
  if (!fileMenu_) return;
  DeleteMenu(fileMenu_, kRecentProjectsLineId, MF_BYCOMMAND);
  for (size_t i = 0; i < RecentProjects::kMostListed; ++i) {
    DeleteMenu(fileMenu_, kFirstRecentProjectId + static_cast<UINT>(i), MF_BYCOMMAND);
  }
  const std::vector<std::string>& paths = recent_.Paths();
  if (paths.empty()) return;
  // Exit has its line above it already; the entries bring their own below them.
  UINT position = EntriesPosition(fileMenu_);
  for (size_t i = 0; i < paths.size(); ++i) {
    InsertMenuW(fileMenu_, position++, MF_BYPOSITION | MF_STRING, kFirstRecentProjectId + i,
                WideFromUtf8(RecentProjectMenuText(i, paths[i])).c_str());
  }
  InsertMenuW(fileMenu_, position, MF_BYPOSITION | MF_SEPARATOR, kRecentProjectsLineId, nullptr);
}

}  // namespace gd
