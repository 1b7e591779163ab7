// The folders the builder's file dialogs start in. A dialog that returns a file
// starts next time in that file's folder, also after the builder restarts: the
// folders live under the user's registry key of the builder.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "package/utf8_text.h"
#ifdef _WIN32
#include "winui/file_dialogs.h"
#endif

namespace gd {

// Below HKEY_CURRENT_USER.
inline constexpr std::string_view kBuilderRegistryKey = "Software\\Orvanex\\Glimmerdeck\\4.0";

enum class FileDialogKind { kOpenMedia, kOpenMusic, kOpenBackground, kSaveProject, kOpenProject };
inline constexpr size_t kFileDialogKindCount = 5;

// The registry value that holds the dialog's folder.
std::string_view FolderValueName(FileDialogKind dialog);

#ifdef _WIN32
class RememberedFolders {
 public:
  RememberedFolders();

  // Where the dialog starts, for the file dialogs of winui/file_dialogs.h.
  win::StartFolder& For(FileDialogKind dialog) { return folders_[static_cast<size_t>(dialog)]; }
  // Empty when nothing is stored yet (the dialog then starts where the system likes).
  static std::string FolderFor(FileDialogKind dialog);
  // The dialog returned `file`: it starts in the file's folder from now on.
  static void RememberFile(FileDialogKind dialog, std::string_view file);

 private:
  // One dialog's folder in the builder's key.
  class Stored : public win::StartFolder {
   public:
    explicit Stored(FileDialogKind dialog) : dialog_(dialog) {}
    std::string Folder() const override { return FolderFor(dialog_); }
    void FileChosen(std::string_view file) override { RememberFile(dialog_, file); }

   private:
    FileDialogKind dialog_;
  };
  std::array<Stored, kFileDialogKindCount> folders_;
};
#endif

}  // namespace gd
