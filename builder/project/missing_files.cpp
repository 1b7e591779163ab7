/*
 * Finds project files that no longer exist and takes them out of the pages. Both steps must see
 * the same lists, since what passes between them is indices.
 */
#include "builder/project/missing_files.h"

#include <filesystem>

#include "builder/project/stored_path.h"

namespace gd {

namespace {

// Indices come out in descending order: if 1 and 4 are missing, the result is 4, 1. Erasing 4
// first leaves 1 still pointing at the right element.
std::vector<size_t> MissingLastFirst(const std::vector<std::string>& paths, const FileExists& exists) {
  std::vector<size_t> missing;
  for (size_t i = paths.size(); i-- > 0;)
    if (!exists(paths[i])) missing.push_back(i);
  return missing;
}

template <class T>
void EraseLastFirst(std::vector<T>& v, const std::vector<size_t>& indices) {
  for (size_t i : indices)
    if (i < v.size()) v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
}

}  // namespace

bool PathExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(StoredPath(path), ec);
}

MissingFiles FindMissingFiles(const ProjectPages& pages, const FileExists& exists) {
  MissingFiles missing;
  missing.media = MissingLastFirst(pages.media, exists);
  missing.music = MissingLastFirst(pages.music, exists);
  missing.background = !pages.edited.backgroundFile.empty() && !exists(pages.edited.backgroundFile);
  return missing;
}

void RemoveMissingFiles(const MissingFiles& missing, ProjectPages& pages) {
  EraseLastFirst(pages.media, missing.media);
  // Items run parallel to the media paths, so the same indices are erased from both.
  EraseLastFirst(pages.items, missing.media);
  EraseLastFirst(pages.music, missing.music);
  if (missing.background) pages.edited.backgroundFile.clear();
}

}  // namespace gd
