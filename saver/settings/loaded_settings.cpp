#include "saver/settings/loaded_settings.h"

#include <variant>
#include <vector>

#include "package/settings_table.h"

namespace gd {

namespace {

// The package's settings as the runtime holds them.
constexpr auto kFromPackage = PackageSettingLinks<PackageTrailer, LoadedSettings>();

// One stored value: its name and the setting it holds.
struct StoredValue {
  const char* name;
  std::variant<int32_t LoadedSettings::*, bool LoadedSettings::*, std::string LoadedSettings::*> field;
};

const std::vector<StoredValue>& StoredValues() {
  static const std::vector<StoredValue> kValues = [] {
    std::vector<StoredValue> values;
    ForEachLink(kFromPackage, [&](const auto& link) {
      if (link.storedName) values.push_back({link.storedName, link.to});
    });
    // The two that are no trailer fields.
    values.push_back({"Effect", &LoadedSettings::effectSelection});
    values.push_back({"UseCustomPlaylist", &LoadedSettings::useOwnPlaylist});
    return values;
  }();
  return kValues;
}

}  // namespace

LoadedSettings SettingsFromPackage(const PackageTrailer& trailer, const PackageTexts& texts) {
  LoadedSettings s;
  CopyLinked(kFromPackage, trailer, s);
  s.effectSelection = texts.texts[PackageTexts::kEffectSelection];
  return s;
}

bool ApplyStoredSettings(const SettingsStore& store, LoadedSettings& settings) {
  for (const StoredValue& v : StoredValues()) {
    SettingsStore::Read result = SettingsStore::Read::kAbsent;
    if (auto* text = std::get_if<std::string LoadedSettings::*>(&v.field)) {
      std::string value;
      result = store.ReadString(v.name, value);
      if (result == SettingsStore::Read::kOk) settings.**text = value;
    } else {
      int32_t value = 0;
      result = store.ReadInteger(v.name, value);
      if (result == SettingsStore::Read::kOk) {
        if (auto* number = std::get_if<int32_t LoadedSettings::*>(&v.field)) settings.**number = value;
        else settings.*std::get<bool LoadedSettings::*>(v.field) = value != 0;
      }
    }
    if (result == SettingsStore::Read::kWrongType) return false;
  }
  return true;
}

bool WriteStoredSettings(SettingsStore& store, const LoadedSettings& settings) {
  bool ok = true;
  for (const StoredValue& v : StoredValues()) {
    if (auto* text = std::get_if<std::string LoadedSettings::*>(&v.field))
      ok &= store.WriteString(v.name, settings.**text);
    else if (auto* number = std::get_if<int32_t LoadedSettings::*>(&v.field))
      ok &= store.WriteInteger(v.name, settings.**number);
    else
      ok &= store.WriteInteger(v.name, settings.*std::get<bool LoadedSettings::*>(v.field) ? 1 : 0);
  }
  return ok;
}

void ApplyPresentationExitRule(LoadedSettings& settings) {
  settings.exitOnMouseMove = false;
  settings.exitOnMouseButton = false;
  settings.exitOnKeyboard = false;
  settings.exitOnEscape = true;
}

}  // namespace gd
