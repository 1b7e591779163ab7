// Which list entries of a project name files that are gone, and removing them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "builder/project/project_pages.h"

namespace gd {

using FileExists = std::function<bool(const std::string& path)>;
// Asks the file system.
bool PathExists(const std::string& path);

struct MissingFiles {
  std::vector<size_t> media;  // indices, last first: the order of removal
  std::vector<size_t> music;  // indices, last first
  bool background = false;    // a non-empty background path whose file is gone

  bool Any() const { return !media.empty() || !music.empty() || background; }
};

MissingFiles FindMissingFiles(const ProjectPages& pages, const FileExists& exists);

// Removes the missing media entries with their item settings, the missing
// playlist entries, and clears a missing background path. The caller removes
// the thumbnails and flags at the same media indices and marks the project
// modified.
void RemoveMissingFiles(const MissingFiles& missing, ProjectPages& pages);

}  // namespace gd
