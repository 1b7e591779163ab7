#include "saver/window/media_file.h"

#include <windows.h>

#include "package/utf8_text.h"

namespace gd {

// A device that was just closed may hold its file a moment longer under some
// systems: retry briefly (bounded) so no melody file stays behind.
void DeleteMediaFile(const std::filesystem::path& path) {
  for (int attempt = 0; attempt < 25; ++attempt) {
    if (DeleteFileW(path.c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND) return;
    Sleep(20);
  }
}

}  // namespace gd
