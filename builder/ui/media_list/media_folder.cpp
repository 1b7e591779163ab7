/*
 * Reads one directory level and keeps the regular files whose kind is neither audio nor other.
 */
#include "builder/ui/media_list/media_folder.h"

#include <filesystem>

#include "package/media_kind.h"
#include "package/utf8_text.h"

namespace gd {

std::vector<std::string> MediaFilesInFolder(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code error;
  // With `error` passed, a folder that cannot be opened yields the end iterator, so the loop runs
  // zero times.
  for (const auto& entry : std::filesystem::directory_iterator(PathFromUtf8(folder), error)) {
    std::error_code typeError;
    if (!entry.is_regular_file(typeError)) continue;
    const std::string path = Utf8FromPath(entry.path());
    const MediaKind kind = MediaKindOf(path);
    if (kind != MediaKind::kOther && kind != MediaKind::kAudio) files.push_back(path);
  }
  return files;
}

}  // namespace gd
