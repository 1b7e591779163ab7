#include "saver/settings/loaded_settings.h"

#include <array>
#include <variant>

namespace gd {

namespace {

// One stored value: its name and the setting it holds.
struct StoredValue {
  const char* name;
  std::variant<int32_t LoadedSettings::*, bool LoadedSettings::*, std::string LoadedSettings::*> field;
};

const std::array<StoredValue, 16> kStoredValues = {{
    {"Seconds", &LoadedSettings::seconds},
    {"DisplayOrder", &LoadedSettings::order},
    {"Stretch", &LoadedSettings::stretchMode},
    {"DesktopStart", &LoadedSettings::desktopStart},
    {"Loop", &LoadedSettings::loop},
    {"Mute", &LoadedSettings::mute},
    {"ShuffleMelody", &LoadedSettings::shuffle},
    {"Effect", &LoadedSettings::effectSelection},
    {"EffectSpeed", &LoadedSettings::effectSpeed},
    {"PlayOneRandom", &LoadedSettings::playOneRandom},
    {"ExitMouseMove", &LoadedSettings::exitOnMouseMove},
    {"ExitMouseButton", &LoadedSettings::exitOnMouseButton},
    {"ExitKeyboard", &LoadedSettings::exitOnKeyboard},
    {"ExitESC", &LoadedSettings::exitOnEscape},
    {"UseCustomPlaylist", &LoadedSettings::useOwnPlaylist},
    {"DisableTwoMonitors", &LoadedSettings::disableTwoMonitors},
}};

}  // namespace

LoadedSettings SettingsFromPackage(const PackageTrailer& i, const PackageTexts& texts) {
  LoadedSettings s;
  s.seconds = i.seconds;
  s.order = i.order;
  s.stretchMode = i.stretchMode;
  s.desktopStart = i.desktopStart;
  s.splashStart = i.splashStart;
  s.loop = i.loop;
  s.mute = i.mute;
  s.shuffle = i.shuffle;
  s.playOneRandom = i.playOneRandom;
  s.muteVideo = i.muteVideo;
  s.allowUserPlaylist = i.allowUserPlaylist;
  s.exitOnMouseMove = i.exitOnMouseMove;
  s.exitOnMouseButton = i.exitOnMouseButton;
  s.exitOnKeyboard = i.exitOnKeyboard;
  s.exitOnEscape = i.exitOnEscape;
  s.disableTwoMonitors = i.disableTwoMonitors;
  s.allowSetWallpaper = i.allowSetWallpaper;
  s.hideGeneralPage = i.hideGeneralPage;
  s.hidePositionPage = i.hidePositionPage;
  s.hideEffectsPage = i.hideEffectsPage;
  s.hideSoundPage = i.hideSoundPage;
  s.hideBehaviorPage = i.hideBehaviorPage;
  s.effectSelection = texts.texts[PackageTexts::kEffectSelection];
  s.effectSpeed = i.effectSpeed;
  s.backgroundColor1 = i.backgroundColor1;
  s.backgroundColor2 = i.backgroundColor2;
  s.gradientNumber = i.gradientNumber;
  s.randomColor = i.randomColor;
  s.randomGradient = i.randomGradient;
  s.randomForEachImage = i.randomForEachImage;
  s.desktopAsBackground = i.desktopAsBackground;
  s.backgroundMode = i.backgroundMode;
  s.logoPosition = i.logoPosition;
  s.logoSpacingX = i.logoSpacingX;
  s.logoSpacingY = i.logoSpacingY;
  s.logoTransparentColor = i.logoTransparentColor;
  s.presentation = i.presentation;
  return s;
}

bool ApplyStoredSettings(const SettingsStore& store, LoadedSettings& settings) {
  for (const StoredValue& v : kStoredValues) {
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
  for (const StoredValue& v : kStoredValues) {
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
