/*
 * Names the registry value for each dialog kind; a number outside the enum falls past the switch
 * and gives an empty name.
 */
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

}  // namespace gd
