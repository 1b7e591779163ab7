#include "builder/ui/session/remembered_folders.h"

namespace gd {

std::string_view FolderValueName(FileDialogKind dialog) {
  switch (dialog) {
    case FileDialogKind::kOpenMedia: return "OpenImageDlg";
    case FileDialogKind::kOpenMusic: return "OpenMelodyDlg";
    case FileDialogKind::kOpenBackground: return "OpenBgDlg";
    case FileDialogKind::kSaveProject: return "SaveProjectDialog";
    case FileDialogKind::kOpenProject: return "OpenProjectDialog";
  }
  return {};
}

std::string FolderOfFile(std::string_view path) {
  const size_t slash = path.find_last_of("\\/");
  if (slash == std::string_view::npos) return {};
  // "C:\a.gdk": the root keeps its separator, or "C:" would mean the drive's current folder.
  const bool driveRoot = slash == 2 && path[1] == ':';
  return std::string(path.substr(0, driveRoot ? slash + 1 : slash));
}

}  // namespace gd
