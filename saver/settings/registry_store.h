// The per-user settings store in the registry: HKEY_CURRENT_USER\Software\Glimmerdeck\<name>.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>

#include "saver/settings/settings_store.h"

namespace gd {

// The key below HKEY_CURRENT_USER that holds a screensaver's stored settings.
std::string SettingsKeyPath(const std::string& screensaverName);

class RegistryStore : public SettingsStore {
 public:
  // Opens an existing key without creating it; nullopt when it does not exist.
  static std::optional<RegistryStore> Open(const std::string& keyPath);
  // Opens the key for writing, creating it if needed.
  static std::optional<RegistryStore> Create(const std::string& keyPath);

  Read ReadInteger(const std::string& name, int32_t& value) const override;
  Read ReadString(const std::string& name, std::string& value) const override;
  bool WriteInteger(const std::string& name, int32_t value) override;
  bool WriteString(const std::string& name, const std::string& value) override;
  bool DeleteValue(const std::string& name) override;

 private:
  struct KeyCloser {
    void operator()(HKEY key) const { RegCloseKey(key); }
  };
  explicit RegistryStore(HKEY key) : key_(key) {}
  std::unique_ptr<std::remove_pointer_t<HKEY>, KeyCloser> key_;
};

}  // namespace gd
