// An open registry key that closes itself, with the few writes the installer makes.
#pragma once

#include <windows.h>

#include <string>
#include <utility>

namespace gd::installer {

// Owns at most one HKEY, and a null key_ stands for an unopened one. Create and Open report
// failure through that null alone, so test the object before using Get or the value methods.
class RegistryKey {
 public:
  RegistryKey() = default;
  ~RegistryKey() {
    if (key_) RegCloseKey(key_);
  }
  RegistryKey(RegistryKey&& o) noexcept : key_(std::exchange(o.key_, nullptr)) {}
  // The old handle is closed before the new one is taken over. Without the self check, a key moved
  // onto itself would be closed and its dead handle kept.
  RegistryKey& operator=(RegistryKey&& o) noexcept {
    if (this != &o) {
      if (key_) RegCloseKey(key_);
      key_ = std::exchange(o.key_, nullptr);
    }
    return *this;
  }
  RegistryKey(const RegistryKey&) = delete;
  RegistryKey& operator=(const RegistryKey&) = delete;

  // Opens or creates `path` under `root` for writing; an unopened key on failure.
  static RegistryKey Create(HKEY root, const std::wstring& path) {
    RegistryKey k;
    if (RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &k.key_, nullptr) !=
        ERROR_SUCCESS)
      k.key_ = nullptr;
    return k;
  }
  static RegistryKey Open(HKEY root, const std::wstring& path, REGSAM access) {
    RegistryKey k;
    if (RegOpenKeyExW(root, path.c_str(), 0, access, &k.key_) != ERROR_SUCCESS) k.key_ = nullptr;
    return k;
  }

  explicit operator bool() const { return key_ != nullptr; }
  HKEY Get() const { return key_; }

  bool SetString(const wchar_t* name, const std::wstring& value) {
    // The registry counts a REG_SZ in bytes with its terminating null, so "abc" is written as (3 +
    // 1) * 2 = 8 bytes.
    return RegSetValueExW(key_, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                          static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
  }
  bool SetDword(const wchar_t* name, DWORD value) {
    return RegSetValueExW(key_, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value) ==
           ERROR_SUCCESS;
  }
  // The text of a REG_SZ or REG_EXPAND_SZ value (not expanded); empty when missing.
  std::wstring String(const wchar_t* name) const {
    DWORD type = 0, bytes = 0;
    if (RegQueryValueExW(key_, name, nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ))
      return {};
    // Stored text may lack its terminating null, so the buffer has one character to spare: 10
    // reported bytes give 6 characters, of which the last stays null.
    std::wstring text(bytes / sizeof(wchar_t) + 1, L'\0');
    if (RegQueryValueExW(key_, name, nullptr, nullptr, reinterpret_cast<BYTE*>(text.data()), &bytes) != ERROR_SUCCESS)
      return {};
    // Drops the terminator and the spare character by cutting at the first null.
    text.resize(wcsnlen(text.c_str(), text.size()));
    return text;
  }

 private:
  HKEY key_ = nullptr;
};

}  // namespace gd::installer
