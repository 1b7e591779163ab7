#include "saver/window/temp_folder.h"

namespace gd {

std::string ChooseTempFolder(const OsVersionNumbers& version, const std::string& historyFolder,
                             const std::function<bool(const std::string&)>& folderExists,
                             const std::string& systemTempFolder) {
  if (version.nt && (version.major == 5 || version.major == 6)) {
    const auto cut = historyFolder.find_last_of('\\');
    if (cut != std::string::npos) {
      const std::string beside = historyFolder.substr(0, cut + 1) + "Temp\\";
      if (folderExists(beside)) return beside;
    }
  }
  return systemTempFolder;
}

}  // namespace gd
