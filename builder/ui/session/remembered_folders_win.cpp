/*
 * Keeps one folder per file dialog in the builder's registry key. The key is opened for each call
 * and nothing is cached, so a stored folder is seen by the next dialog at once.
 */
#include <windows.h>

#include "builder/ui/session/remembered_folders.h"
#include "package/utf8_text.h"
#include "win/registry_key.h"

namespace gd {

// The order must match FileDialogKind, because For() indexes this array by the enum's number.
RememberedFolders::RememberedFolders()
    : folders_{Stored(FileDialogKind::kOpenMedia), Stored(FileDialogKind::kOpenMusic),
               Stored(FileDialogKind::kOpenBackground), Stored(FileDialogKind::kSaveProject),
               Stored(FileDialogKind::kOpenProject)} {}

std::string RememberedFolders::FolderFor(FileDialogKind dialog) {
  const win::RegistryKey key = win::RegistryKey::Open(HKEY_CURRENT_USER, WideFromUtf8(kBuilderRegistryKey), KEY_QUERY_VALUE);
  if (!key) return {};
  return Utf8FromWide(key.String(WideFromUtf8(FolderValueName(dialog))));
}

void RememberedFolders::RememberFile(FileDialogKind dialog, std::string_view file) {
  const std::string folder = FolderOfFile(file);
  // Without a folder part there is nothing to store, and the earlier folder stays.
  if (folder.empty()) return;
  win::RegistryKey key = win::RegistryKey::Create(HKEY_CURRENT_USER, WideFromUtf8(kBuilderRegistryKey), KEY_SET_VALUE);
  if (!key) return;  // an unwritable profile only costs the convenience
  key.SetString(WideFromUtf8(FolderValueName(dialog)), WideFromUtf8(folder));
}

}  // namespace gd
