/*
 * Keeps the recent list free of repeats and within its limit, and builds the texts shown for it.
 * OpenListedProject only reports what happened to the chosen entry; it has no access to the list,
 * so taking an entry off or moving it up is left to the caller.
 */
#include "builder/ui/session/recent_projects.h"

#include <algorithm>

#include "builder/ui/session/project_session.h"
#include "package/ascii_case.h"

namespace gd {
namespace {

std::string DoubledAmpersands(std::string_view text) {
  std::string out;
  for (char c : text) {
    out += c;
    if (c == '&') out += '&';
  }
  return out;
}

// "C:\Users\Ann\Pictures\...\Sea.gdk": the start and the file name, the middle left out.
std::string ShortenedInTheMiddle(std::string_view path, size_t width) {
  if (path.size() <= width) return std::string(path);
  const size_t slash = path.find_last_of("\\/");
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  constexpr std::string_view kGap = "...\\";
  std::string shortened;
  // A long file name is kept whole even if the result exceeds the width. Returning here also keeps
  // the unsigned subtraction below from wrapping round.
  if (name.size() + kGap.size() >= width) return shortened.append(kGap).append(name);
  // The start is cut after a whole folder name, never inside one.
  const size_t room = width - name.size() - kGap.size();
  // "D:\Art\Screens\Winter\Sea.gdk" at width 24 leaves room for 13 characters, "D:\Art\Screen".
  // The last separator in them ends the head at "D:\Art\", giving "D:\Art\...\Sea.gdk".
  const size_t cut = path.substr(0, room).find_last_of("\\/");
  const size_t head = cut == std::string_view::npos ? 0 : cut + 1;
  return shortened.append(path.substr(0, head)).append(kGap).append(name);
}

}  // namespace

RecentProjects::RecentProjects(const std::vector<std::string>& stored) {
  for (const std::string& path : stored) {
    // Of entries that differ only in letter case the first stays, which is the newest in a list
    // stored newest first.
    if (path.empty() || paths_.size() == kMostListed) continue;
    const bool listed = std::any_of(paths_.begin(), paths_.end(), [&](const std::string& p) { return EqualsNoCase(p, path); });
    if (!listed) paths_.push_back(path);
  }
}

void RecentProjects::Used(const std::string& path) {
  if (path.empty()) return;
  // Removing the path first turns a repeat into a move to the top. A new path can make the list
  // one too long, and the resize then drops the oldest.
  Remove(path);
  paths_.insert(paths_.begin(), path);
  if (paths_.size() > kMostListed) paths_.resize(kMostListed);
}

void RecentProjects::Remove(const std::string& path) {
  std::erase_if(paths_, [&](const std::string& p) { return EqualsNoCase(p, path); });
}

std::string RecentProjectMenuText(size_t index, std::string_view path, size_t width) {
  std::string text("&");
  // Shortening comes before doubling, so the width counts characters as the menu shows them and a
  // doubled "&" is never cut apart.
  return text.append(std::to_string(index + 1)).append(" ").append(DoubledAmpersands(ShortenedInTheMiddle(path, width)));
}

std::string RecentProjectValueName(size_t index) { return "RecentProject" + std::to_string(index + 1); }

std::string RecentProjectMissingQuestion(std::string_view path) {
  std::string question("The project \"");
  return question.append(path).append(
      "\" could not be found. Most likely the file has been moved or deleted. Would you like to remove it from the "
      "list of recent projects?");
}

ListedProjectOutcome OpenListedProject(ProjectSession& session, const std::string& path, const FileExists& exists,
                                       const std::function<bool(const std::string& question)>& askYesNo) {
  if (!exists(path)) {
    return askYesNo(RecentProjectMissingQuestion(path)) ? ListedProjectOutcome::kMissingTakenOff
                                                         : ListedProjectOutcome::kMissingKept;
  }
  // When the save question is cancelled the file is not even read.
  if (!session.MayCloseProject() || !session.OpenProjectFile(path)) return ListedProjectOutcome::kNotOpened;
  return ListedProjectOutcome::kOpened;
}

}  // namespace gd
