// The folder the runtime unpacks media into, ending in a path separator.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace gd {

// The running system's version as numbers (not the builder's version code of
// draw/windows_version.h, which folds them into one list).
struct OsVersionNumbers {
  bool nt = false;
  int major = 0;
  int minor = 0;
};

// The folder as Windows path text in UTF-8. On NT 5.x and 6.x: the "Temp" folder beside the user's history folder, when that
// exists; otherwise (and on every other version) the system's temporary folder.
std::string ChooseTempFolder(const OsVersionNumbers& version, const std::string& historyFolder,
                             const std::function<bool(const std::string&)>& folderExists,
                             const std::string& systemTempFolder);

// The runtime's temporary folder on this machine (Windows only).
std::filesystem::path TempFolder();

}  // namespace gd
