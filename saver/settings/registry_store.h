// The per-user settings store in the registry: HKEY_CURRENT_USER\Software\Glimmerdeck\<name>.
#pragma once

#include <optional>
#include <string>

#include "saver/settings/settings_store.h"
#include "win/registry_key.h"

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
  explicit RegistryStore(win::RegistryKey key) : key_(std::move(key)) {}
  win::RegistryKey key_;
};

}  // namespace gd
