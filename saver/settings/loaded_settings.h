// The runtime's settings: the package's values, overridden by the user's stored
// values where they exist.
#pragma once

#include <cstdint>
#include <string>

#include "package/records.h"
#include "saver/settings/settings_store.h"

namespace gd {

struct LoadedSettings {
  int32_t Seconds = 5;
  int32_t Order = 0;
  int32_t StretchMode = 0;
  bool DesktopStart = false;
  bool SplashStart = false;
  bool Loop = false;
  bool Mute = false;
  bool Shuffle = false;
  bool PlayOneRandom = false;
  bool MuteVideo = false;
  bool AllowUserPlayList = false;
  bool useOwnPlaylist = false;
  bool ExitMouseMove = true;
  bool ExitMouseButton = true;
  bool ExitKeyboard = true;
  bool ExitESC = true;
  bool DisableTwoMonitors = false;
  bool AllowSetWallpaper = false;
  bool HideUIGeneral = false;
  bool HideUIPosition = false;
  bool HideUIEffects = false;
  bool HideUISound = false;
  bool HideUIBehavior = false;
  std::string Effect;  // one byte per selected effect number
  int32_t EffectSpeed = 5;
  int32_t BgColor1 = 0;
  int32_t BgColor2 = 0;
  int32_t GradientNum = 1;
  bool RandomColor = false;
  bool RandomGradient = false;
  bool RandomForEachImage = false;
  bool DesktopAsBackground = false;
  int32_t backgroundMode = 2;  // 0 tile, 1 stretch, 2 centre
  int32_t LogoPosition = 0;
  int32_t LogoSpacingX = 0;
  int32_t LogoSpacingY = 0;
  int32_t LogoTransparentColor = 0;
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
