#include "saver/settings/registry_store.h"

#include "package/code_page_text.h"
#include "package/utf8_text.h"

namespace gd {

std::string SettingsKeyPath(const std::string& screensaverName) {
  return "Software\\Glimmerdeck\\" + screensaverName;
}

namespace {

SettingsStore::Read Answer(win::RegistryKey::Read read) {
  switch (read) {
    case win::RegistryKey::Read::kOk: return SettingsStore::Read::kOk;
    case win::RegistryKey::Read::kAbsent: return SettingsStore::Read::kAbsent;
    case win::RegistryKey::Read::kWrongType: break;
  }
  return SettingsStore::Read::kWrongType;
}

}  // namespace

std::optional<RegistryStore> RegistryStore::Open(const std::string& keyPath) {
  win::RegistryKey key = win::RegistryKey::Open(HKEY_CURRENT_USER, WideFromCodePage(keyPath));
  if (!key) return std::nullopt;
  return RegistryStore(std::move(key));
}

std::optional<RegistryStore> RegistryStore::Create(const std::string& keyPath) {
  win::RegistryKey key = win::RegistryKey::Create(HKEY_CURRENT_USER, WideFromCodePage(keyPath));
  if (!key) return std::nullopt;
  return RegistryStore(std::move(key));
}

SettingsStore::Read RegistryStore::ReadInteger(const std::string& name, int32_t& value) const {
  DWORD data = 0;
  const Read read = Answer(key_.ReadDword(WideFromUtf8(name), data));
  if (read == Read::kOk) value = static_cast<int32_t>(data);
  return read;
}

SettingsStore::Read RegistryStore::ReadString(const std::string& name, std::string& value) const {
  std::wstring text;
  const Read read = Answer(key_.ReadString(WideFromUtf8(name), text));
  if (read == Read::kOk) value = Utf8FromWide(text);
  return read;
}

bool RegistryStore::WriteInteger(const std::string& name, int32_t value) {
  return key_.SetDword(WideFromUtf8(name), static_cast<DWORD>(value));
}

bool RegistryStore::WriteString(const std::string& name, const std::string& value) {
  return key_.SetString(WideFromUtf8(name), WideFromUtf8(value));
}

bool RegistryStore::DeleteValue(const std::string& name) { return key_.DeleteValue(WideFromUtf8(name)); }

}  // namespace gd
