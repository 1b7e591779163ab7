// The runtime's settings: the package's values, overridden by the user's stored
// values where they exist.
#pragma once

#include <cstdint>
#include <string>

#include "package/records.h"
#include "package/settings_table.h"
#include "saver/settings/settings_store.h"

namespace gd {

struct LoadedSettings {
  // One member per row of package/settings_table.h.
  GD_PACKAGE_SETTINGS(GD_RUNTIME_SETTING_MEMBER)
  std::string effectSelection;  // one byte per selected effect number
  bool useOwnPlaylist = false;
};

// The package's values.
LoadedSettings SettingsFromPackage(const PackageTrailer& info, const PackageTexts& texts);

// Replaces each setting that has a stored value. Returns false when a stored
// value has the wrong type (the package is then treated as damaged); settings
// read before that point may already be replaced.
bool ApplyStoredSettings(const SettingsStore& store, LoadedSettings& settings);

// Writes every stored value. Returns false when any write failed.
bool WriteStoredSettings(SettingsStore& store, const LoadedSettings& settings);

// The presentation program ends only with Escape.
void ApplyPresentationExitRule(LoadedSettings& settings);

}  // namespace gd
