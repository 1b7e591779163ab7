#include <windows.h>

#include <memory>
#include <type_traits>

#include "builder/ui/session/remembered_folders.h"
#include "package/utf8_text.h"

namespace gd {
namespace {

struct KeyCloser {
  void operator()(HKEY key) const { RegCloseKey(key); }
};
using RegistryKey = std::unique_ptr<std::remove_pointer_t<HKEY>, KeyCloser>;

RegistryKey OpenBuilderKey(bool forWriting) {
  const std::wstring path = WideFromUtf8(kBuilderRegistryKey);
  HKEY key = nullptr;
  const LSTATUS status =
      forWriting ? RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr)
                 : RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_QUERY_VALUE, &key);
  return RegistryKey(status == ERROR_SUCCESS ? key : nullptr);
}

}  // namespace

std::string RememberedFolders::FolderFor(FileDialogKind dialog) const {
  const RegistryKey key = OpenBuilderKey(false);
  if (!key) return {};
  const std::wstring name = WideFromUtf8(FolderValueName(dialog));
  DWORD bytes = 0;
  if (RegGetValueW(key.get(), nullptr, name.c_str(), RRF_RT_REG_SZ, nullptr, nullptr, &bytes) != ERROR_SUCCESS) return {};
  std::wstring folder(bytes / sizeof(wchar_t) + 1, L'\0');
  bytes = static_cast<DWORD>(folder.size() * sizeof(wchar_t));
  if (RegGetValueW(key.get(), nullptr, name.c_str(), RRF_RT_REG_SZ, nullptr, folder.data(), &bytes) != ERROR_SUCCESS) {
    return {};
  }
  return Utf8FromWide(folder.c_str());
}

void RememberedFolders::RememberFile(FileDialogKind dialog, std::string_view file) {
  const std::string folder = FolderOfFile(file);
  if (folder.empty()) return;
  const RegistryKey key = OpenBuilderKey(true);
  if (!key) return;  // an unwritable profile only costs the convenience
  const std::wstring name = WideFromUtf8(FolderValueName(dialog));
  const std::wstring value = WideFromUtf8(folder);
  RegSetValueExW(key.get(), name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                 static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

}  // namespace gd
