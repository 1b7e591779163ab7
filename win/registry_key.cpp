/*
 * Opens registry keys and reads, writes and deletes their values through an owner that closes its
 * handle once. Create and Open return an owner whose null handle means failure, so callers test it
 * before using values. The typed reads ask for a value's type and size first and fetch the data
 * when the type fits; the caller's variable changes only on kOk.
 */
#include "win/registry_key.h"

#include <vector>

namespace gd::win {

RegistryKey& RegistryKey::operator=(RegistryKey&& o) noexcept {
  if (this != &o) {
    // The old handle must go first or it would leak; the self-check keeps a key moved onto itself
    // from being closed.
    Close();
    key_ = std::exchange(o.key_, nullptr);
  }
  return *this;
}

void RegistryKey::Close() {
  if (key_) RegCloseKey(key_);
  key_ = nullptr;
}

RegistryKey RegistryKey::Create(HKEY root, const std::wstring& path, REGSAM access) {
  RegistryKey k;
  if (RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, access, nullptr, &k.key_, nullptr) != ERROR_SUCCESS)
    k.key_ = nullptr;
  return k;
}

RegistryKey RegistryKey::Open(HKEY root, const std::wstring& path, REGSAM access) {
  RegistryKey k;
  if (RegOpenKeyExW(root, path.c_str(), 0, access, &k.key_) != ERROR_SUCCESS) k.key_ = nullptr;
  return k;
}

RegistryKey::Read RegistryKey::ReadString(const std::wstring& name, std::wstring& text) const {
  DWORD type = 0;
  DWORD size = 0;
  if (RegQueryValueExW(key_, name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return Read::kAbsent;
  if (type != REG_SZ && type != REG_EXPAND_SZ) return Read::kWrongType;
  // One unit more than the value's bytes hold, so an odd size still fits.
  std::vector<wchar_t> data(size / sizeof(wchar_t) + 1, L'\0');
  // A value that fails this second query, for instance because it grew in between, is reported as
  // kWrongType with text untouched.
  if (RegQueryValueExW(key_, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size) !=
      ERROR_SUCCESS)
    return Read::kWrongType;
  // With 14 stored bytes holding Sea, a terminator and Sky, units is 7 and n stops at 3. Without a
  // terminator n stops at units.
  const size_t units = size / sizeof(wchar_t);
  size_t n = 0;
  while (n < units && data[n] != L'\0') ++n;
  text.assign(data.data(), n);
  return Read::kOk;
}

RegistryKey::Read RegistryKey::ReadDword(const std::wstring& name, DWORD& value) const {
  DWORD type = 0;
  DWORD size = 0;
  if (RegQueryValueExW(key_, name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return Read::kAbsent;
  if (type != REG_DWORD || size != sizeof(DWORD)) return Read::kWrongType;
  DWORD data = 0;
  if (RegQueryValueExW(key_, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&data), &size) != ERROR_SUCCESS)
    return Read::kWrongType;
  value = data;
  return Read::kOk;
}

std::wstring RegistryKey::String(const std::wstring& name) const {
  std::wstring text;
  return ReadString(name, text) == Read::kOk ? text : std::wstring();
}

bool RegistryKey::SetString(const std::wstring& name, const std::wstring& value) {
  // The size is in bytes and counts the terminator: Sea is stored as (3 + 1) * 2 = 8.
  return RegSetValueExW(key_, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                        static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

bool RegistryKey::SetDword(const std::wstring& name, DWORD value) {
  return RegSetValueExW(key_, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value) ==
         ERROR_SUCCESS;
}

bool RegistryKey::DeleteValue(const std::wstring& name) { return RegDeleteValueW(key_, name.c_str()) == ERROR_SUCCESS; }

}  // namespace gd::win
