#include "builder/ui/session/clipart_folders.h"

namespace gd {

std::string FolderBesideProgram(std::string_view programFolder, std::string_view subfolder) {
  std::string folder(programFolder);
  if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder += '\\';
  return folder + std::string(subfolder);
}

}  // namespace gd
