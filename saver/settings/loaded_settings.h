// The runtime's settings: the package's values, overridden by the user's stored
// values where they exist.
#pragma once

#include <cstdint>
#include <string>

#include "package/records.h"
#include "saver/settings/settings_store.h"

namespace gd {

struct LoadedSettings {
  int32_t seconds = 5;
  int32_t order = 0;
  int32_t stretchMode = 0;
  bool desktopStart = false;
  bool splashStart = false;
  bool loop = false;
  bool mute = false;
  bool shuffle = false;
  bool playOneRandom = false;
  bool muteVideo = false;
  bool allowUserPlaylist = false;
  bool useOwnPlaylist = false;
  bool exitOnMouseMove = true;
  bool exitOnMouseButton = true;
  bool exitOnKeyboard = true;
  bool exitOnEscape = true;
  bool disableTwoMonitors = false;
  bool allowSetWallpaper = false;
  bool hideGeneralPage = false;
  bool hidePositionPage = false;
  bool hideEffectsPage = false;
  bool hideSoundPage = false;
  bool hideBehaviorPage = false;
  std::string effectSelection;  // one byte per selected effect number
  int32_t effectSpeed = 5;
  int32_t backgroundColor1 = 0;
  int32_t backgroundColor2 = 0;
  int32_t gradientNumber = 1;
  bool randomColor = false;
  bool randomGradient = false;
  bool randomForEachImage = false;
  bool desktopAsBackground = false;
  int32_t backgroundMode = 2;  // 0 tile, 1 stretch, 2 centre
  int32_t logoPosition = 0;
  int32_t logoSpacingX = 0;
  int32_t logoSpacingY = 0;
  int32_t logoTransparentColor = 0;
  bool presentation = false;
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
