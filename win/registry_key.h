// An open registry key that closes itself, with the reads and writes of values
// that both programs and the installer make: the screensaver's stored
// settings, the builder's remembered folders, the desktop's screensaver and
// wallpaper, and the installed programs list.
#pragma once

#include <windows.h>

#include <string>
#include <utility>

namespace gd::win {

class RegistryKey {
 public:
  enum class Read { kOk, kAbsent, kWrongType };

  RegistryKey() = default;
  ~RegistryKey() { Close(); }
  RegistryKey(RegistryKey&& o) noexcept : key_(std::exchange(o.key_, nullptr)) {}
  RegistryKey& operator=(RegistryKey&& o) noexcept;
  RegistryKey(const RegistryKey&) = delete;
  RegistryKey& operator=(const RegistryKey&) = delete;

  // Opens `path` under `root`, creating it if needed; an unopened key on failure.
  static RegistryKey Create(HKEY root, const std::wstring& path, REGSAM access = KEY_READ | KEY_WRITE);
  // Opens an existing key; an unopened key when it is missing or closed to us.
  static RegistryKey Open(HKEY root, const std::wstring& path, REGSAM access = KEY_READ);

  explicit operator bool() const { return key_ != nullptr; }
  HKEY Get() const { return key_; }

  // A REG_SZ or REG_EXPAND_SZ value (not expanded), up to its terminator if it has one.
  Read ReadString(const std::wstring& name, std::wstring& text) const;
  // A REG_DWORD value.
  Read ReadDword(const std::wstring& name, DWORD& value) const;
  // The text of a string value; empty when it is missing or not text.
  std::wstring String(const std::wstring& name) const;

  // Each returns false when the value could not be written or removed.
  bool SetString(const std::wstring& name, const std::wstring& value);
  bool SetDword(const std::wstring& name, DWORD value);
  bool DeleteValue(const std::wstring& name);

 private:
  void Close();

  HKEY key_ = nullptr;
};

}  // namespace gd::win
