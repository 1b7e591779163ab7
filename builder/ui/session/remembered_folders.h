// The folders the builder's file dialogs start in. A dialog that returns a file
// starts next time in that file's folder, also after the builder restarts: the
// folders live under the user's registry key of the builder.
#pragma once

#include <string>
#include <string_view>

namespace gd {

// Below HKEY_CURRENT_USER.
inline constexpr std::string_view kBuilderRegistryKey = "Software\\Orvanex\\Glimmerdeck\\4.0";

enum class FileDialogKind { kOpenMedia, kOpenMusic, kOpenBackground, kSaveProject, kOpenProject };

// The registry value that holds the dialog's folder.
std::string_view FolderValueName(FileDialogKind dialog);

// The folder part of a Windows path: "C:\Pics\a.gdk" gives "C:\Pics", a file in
// a drive's root gives "C:\"; a bare name gives "".
std::string FolderOfFile(std::string_view path);

#ifdef _WIN32
class RememberedFolders {
 public:
  // Empty when nothing is stored yet (the dialog then starts where the system likes).
  std::string FolderFor(FileDialogKind dialog) const;
  // The dialog returned `file`: it starts in the file's folder from now on.
  void RememberFile(FileDialogKind dialog, std::string_view file);
};
#endif

}  // namespace gd
