/*
 * Keeps settings as values of one registry key below HKEY_CURRENT_USER. Open or Create yields a
 * store that owns the key handle and closes it when destroyed. Key paths are converted from the
 * system code page, while value names and texts are converted from UTF-8. Reads ask for type and
 * size first, so a value of the wrong type is reported and the caller's variable stays untouched.
 */
#include "saver/settings/registry_store.h"

#include <vector>

#include "package/code_page_text.h"
#include "package/utf8_text.h"

namespace gd {

std::string SettingsKeyPath(const std::string& screensaverName) {
  return "Software\\Glimmerdeck\\" + screensaverName;
}

// The handle has read access only, so the write and delete methods return false on a store opened
// this way.
std::optional<RegistryStore> RegistryStore::Open(const std::string& keyPath) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, WideFromCodePage(keyPath).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
    return std::nullopt;
  return RegistryStore(key);
}

// An existing key is opened with its values kept. The access covers reading too, so one store can
// serve both directions.
std::optional<RegistryStore> RegistryStore::Create(const std::string& keyPath) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, WideFromCodePage(keyPath).c_str(), 0, nullptr, 0, KEY_READ | KEY_WRITE,
                      nullptr, &key, nullptr) != ERROR_SUCCESS)
    return std::nullopt;
  return RegistryStore(key);
}

SettingsStore::Read RegistryStore::ReadInteger(const std::string& name, int32_t& value) const {
  DWORD type = 0;
  DWORD size = 0;
  const std::wstring wideName = WideFromUtf8(name);
  if (RegQueryValueExW(key_.get(), wideName.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
    return Read::kAbsent;
  // Checked before the second query, which writes straight into a four-byte variable.
  if (type != REG_DWORD || size != sizeof(DWORD)) return Read::kWrongType;
  DWORD data = 0;
  // The value was there a moment ago, so a failure now is reported as kWrongType and not as
  // kAbsent.
  if (RegQueryValueExW(key_.get(), wideName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&data),
                       &size) != ERROR_SUCCESS)
    return Read::kWrongType;
  value = static_cast<int32_t>(data);
  return Read::kOk;
}

SettingsStore::Read RegistryStore::ReadString(const std::string& name, std::string& value) const {
  const std::wstring wideName = WideFromUtf8(name);
  DWORD type = 0;
  DWORD size = 0;
  if (RegQueryValueExW(key_.get(), wideName.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
    return Read::kAbsent;
  // REG_EXPAND_SZ is accepted as plain text; variables such as %TEMP% in it are not expanded.
  if (type != REG_SZ && type != REG_EXPAND_SZ) return Read::kWrongType;
  // `size` counts bytes. "abc" with its terminator takes 8 bytes, which gives 4 units plus one
  // spare zero unit.
  std::vector<wchar_t> data(size / sizeof(wchar_t) + 1, L'\0');
  if (RegQueryValueExW(key_.get(), wideName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()),
                       &size) != ERROR_SUCCESS)
    return Read::kWrongType;
  // The stored string ends at its terminator, if it has one.
  const size_t units = size / sizeof(wchar_t);
  // Registry strings need not be terminated, so the scan is also bounded by the size the second
  // query returned.
  size_t n = 0;
  while (n < units && data[n] != L'\0') ++n;
  value = Utf8FromWide(std::wstring_view(data.data(), n));
  return Read::kOk;
}

bool RegistryStore::WriteInteger(const std::string& name, int32_t value) {
  // The cast keeps the bit pattern: -1 is stored as 0xFFFFFFFF, and ReadInteger turns it back into
  // -1.
  const DWORD data = static_cast<DWORD>(value);
  return RegSetValueExW(key_.get(), WideFromUtf8(name).c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data),
                        sizeof data) == ERROR_SUCCESS;
}

bool RegistryStore::WriteString(const std::string& name, const std::string& value) {
  const std::wstring text = WideFromUtf8(value);
  // The registry expects the size in bytes with the terminator included, so "abc" is written as 8
  // bytes.
  return RegSetValueExW(key_.get(), WideFromUtf8(name).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                        static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

bool RegistryStore::DeleteValue(const std::string& name) {
  return RegDeleteValueW(key_.get(), WideFromUtf8(name).c_str()) == ERROR_SUCCESS;
}

}  // namespace gd
