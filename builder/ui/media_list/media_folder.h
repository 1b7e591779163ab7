// The media files directly in a folder: what the Media page's Add Folder and
// the wizard's "Add Folder with Pictures..." add.
#pragma once

#include <string>
#include <vector>

namespace gd {

// Pictures, videos and Flash movies (by extension) directly in `folder`, not in
// its subfolders, in the order the file system lists them. Full paths, UTF-8.
// Nothing when the folder cannot be read.
std::vector<std::string> MediaFilesInFolder(const std::string& folder);

}  // namespace gd
