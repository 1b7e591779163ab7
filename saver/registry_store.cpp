/*
 * Reads and writes a screensaver's values under a registry key of the current user. Open and
 * Create hand out a store only when the key could be opened, and the other methods work on that
 * key. Failures come back as an empty optional, a Read result or false, and a reader's `value` is
 * changed only with kOk.
 */
#include "saver/registry_store.h"

#include <vector>

namespace gd {

std::string SettingsKeyPath(const std::string& screensaverName) {
  return "Software\\Glimmerdeck\\" + screensaverName;
}

std::optional<RegistryStore> RegistryStore::Open(const std::string& keyPath) {
  HKEY key = nullptr;
  // The key is opened with KEY_READ alone, so writes and deletes through this store fail and
  // return false; Create gives a writable one.
  if (RegOpenKeyExA(HKEY_CURRENT_USER, keyPath.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
    return std::nullopt;
  return RegistryStore(key);
}

std::optional<RegistryStore> RegistryStore::Create(const std::string& keyPath) {
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, keyPath.c_str(), 0, nullptr, 0, KEY_READ | KEY_WRITE,
                      nullptr, &key, nullptr) != ERROR_SUCCESS)
    return std::nullopt;
  return RegistryStore(key);
}

SettingsStore::Read RegistryStore::ReadInteger(const std::string& name, int32_t& value) const {
  DWORD type = 0;
  DWORD size = 0;
  if (RegQueryValueExA(key_.get(), name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
    return Read::kAbsent;
  // The size check keeps the second query within the four bytes of `data`.
  if (type != REG_DWORD || size != sizeof(DWORD)) return Read::kWrongType;
  DWORD data = 0;
  if (RegQueryValueExA(key_.get(), name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&data),
                       &size) != ERROR_SUCCESS)
    return Read::kWrongType;
  value = static_cast<int32_t>(data);
  return Read::kOk;
}

SettingsStore::Read RegistryStore::ReadString(const std::string& name, std::string& value) const {
  DWORD type = 0;
  DWORD size = 0;
  if (RegQueryValueExA(key_.get(), name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
    return Read::kAbsent;
  if (type != REG_SZ && type != REG_EXPAND_SZ) return Read::kWrongType;
  // The extra zero byte keeps the buffer from being empty and ends data stored without a
  // terminator: "ab" stored as two bytes gets three here and reads as "ab".
  std::vector<char> data(size + 1, '\0');
  if (RegQueryValueExA(key_.get(), name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()),
                       &size) != ERROR_SUCCESS)
    return Read::kWrongType;
  // The stored string ends at its terminator, if it has one.
  size_t n = 0;
  while (n < size && data[n] != '\0') ++n;
  value.assign(data.data(), n);
  return Read::kOk;
}

bool RegistryStore::WriteInteger(const std::string& name, int32_t value) {
  const DWORD data = static_cast<DWORD>(value);
  return RegSetValueExA(key_.get(), name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data),
                        sizeof data) == ERROR_SUCCESS;
}

bool RegistryStore::WriteString(const std::string& name, const std::string& value) {
  // The size counts the terminating zero, as REG_SZ requires: "ab" is written as three bytes.
  return RegSetValueExA(key_.get(), name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                        static_cast<DWORD>(value.size() + 1)) == ERROR_SUCCESS;
}

bool RegistryStore::DeleteValue(const std::string& name) {
  // The result is also false when there was no such value to delete.
  return RegDeleteValueA(key_.get(), name.c_str()) == ERROR_SUCCESS;
}

}  // namespace gd
