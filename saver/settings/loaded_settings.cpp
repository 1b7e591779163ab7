/*
 * Builds the settings in layers: SettingsFromPackage copies the package's values, then
 * ApplyStoredSettings replaces those the user has stored. One table of names and member pointers
 * drives both reading and writing, so a value is read back under the name and type it was written
 * with. ApplyPresentationExitRule comes last, because a stored exit flag would otherwise overwrite
 * its result.
 */
#include "saver/settings/loaded_settings.h"

#include <array>
#include <variant>

namespace gd {

namespace {

// One stored value: its name and the setting it holds.
struct StoredValue {
  const char* name;
  // The variant's alternative also selects the stored form: text for strings, a 32-bit integer for
  // numbers and Booleans.
  std::variant<int32_t LoadedSettings::*, bool LoadedSettings::*, std::string LoadedSettings::*> field;
};

// A setting missing from this table, such as SplashStart or MuteVideo, cannot be overridden by the
// user and is not written. Stored names may differ from the fields, as "ShuffleMelody" does from
// Shuffle; renaming one here loses touch with values already stored. The array size must grow with
// the list.
const std::array<StoredValue, 16> kStoredValues = {{
    {"Seconds", &LoadedSettings::Seconds},
    {"DisplayOrder", &LoadedSettings::Order},
    {"Stretch", &LoadedSettings::StretchMode},
    {"DesktopStart", &LoadedSettings::DesktopStart},
    {"Loop", &LoadedSettings::Loop},
    {"Mute", &LoadedSettings::Mute},
    {"ShuffleMelody", &LoadedSettings::Shuffle},
    {"Effect", &LoadedSettings::Effect},
    {"EffectSpeed", &LoadedSettings::EffectSpeed},
    {"PlayOneRandom", &LoadedSettings::PlayOneRandom},
    {"ExitMouseMove", &LoadedSettings::ExitMouseMove},
    {"ExitMouseButton", &LoadedSettings::ExitMouseButton},
    {"ExitKeyboard", &LoadedSettings::ExitKeyboard},
    {"ExitESC", &LoadedSettings::ExitESC},
    {"UseCustomPlaylist", &LoadedSettings::useOwnPlaylist},
    {"DisableTwoMonitors", &LoadedSettings::DisableTwoMonitors},
}};

}  // namespace

// useOwnPlaylist is not copied and keeps its default of false; only the stored "UseCustomPlaylist"
// value can turn it on.
LoadedSettings SettingsFromPackage(const PackageTrailer& i, const PackageTexts& texts) {
  LoadedSettings s;
  s.Seconds = i.Seconds;
  s.Order = i.Order;
  s.StretchMode = i.StretchMode;
  s.DesktopStart = i.DesktopStart;
  s.SplashStart = i.SplashStart;
  s.Loop = i.Loop;
  s.Mute = i.Mute;
  s.Shuffle = i.Shuffle;
  s.PlayOneRandom = i.PlayOneRandom;
  s.MuteVideo = i.MuteVideo;
  s.AllowUserPlayList = i.AllowUserPlayList;
  s.ExitMouseMove = i.ExitMouseMove;
  s.ExitMouseButton = i.ExitMouseButton;
  s.ExitKeyboard = i.ExitKeyboard;
  s.ExitESC = i.ExitESC;
  s.DisableTwoMonitors = i.DisableTwoMonitors;
  s.AllowSetWallpaper = i.AllowSetWallpaper;
  s.HideUIGeneral = i.HideUIGeneral;
  s.HideUIPosition = i.HideUIPosition;
  s.HideUIEffects = i.HideUIEffects;
  s.HideUISound = i.HideUISound;
  s.HideUIBehavior = i.HideUIBehavior;
  // The selection is text, so it comes from the package's texts and not from the trailer record
  // like the other values.
  s.Effect = texts.texts[PackageTexts::kEffectSelection];
  s.EffectSpeed = i.EffectSpeed;
  s.BgColor1 = i.BgColor1;
  s.BgColor2 = i.BgColor2;
  s.GradientNum = i.GradientNum;
  s.RandomColor = i.RandomColor;
  s.RandomGradient = i.RandomGradient;
  s.RandomForEachImage = i.RandomForEachImage;
  s.DesktopAsBackground = i.DesktopAsBackground;
  s.backgroundMode = i.backgroundMode;
  s.LogoPosition = i.LogoPosition;
  s.LogoSpacingX = i.LogoSpacingX;
  s.LogoSpacingY = i.LogoSpacingY;
  s.LogoTransparentColor = i.LogoTransparentColor;
  s.presentation = i.presentation;
  return s;
}

// Expects `settings` to hold the package's values already, since an absent value leaves its field
// as it is.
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
        // Any number but 0 counts as true, so a stored 2 reads as true and is written back as 1.
        if (auto* number = std::get_if<int32_t LoadedSettings::*>(&v.field)) settings.**number = value;
        else settings.*std::get<bool LoadedSettings::*>(v.field) = value != 0;
      }
    }
    // Ends at the first wrong type. If "Mute" is text, the five entries before it may already be
    // applied, and those after it are not read.
    if (result == SettingsStore::Read::kWrongType) return false;
  }
  return true;
}

bool WriteStoredSettings(SettingsStore& store, const LoadedSettings& settings) {
  bool ok = true;
  for (const StoredValue& v : kStoredValues) {
    // `&=` on the result does not short-circuit, so one failed write does not keep the later
    // values from being written.
    if (auto* text = std::get_if<std::string LoadedSettings::*>(&v.field))
      ok &= store.WriteString(v.name, settings.**text);
    else if (auto* number = std::get_if<int32_t LoadedSettings::*>(&v.field))
      ok &= store.WriteInteger(v.name, settings.**number);
    else
      ok &= store.WriteInteger(v.name, settings.*std::get<bool LoadedSettings::*>(v.field) ? 1 : 0);
  }
  return ok;
}

// Escape is switched on as well as the others off, so that a package or stored value of false
// cannot leave the program without its exit key.
void ApplyPresentationExitRule(LoadedSettings& settings) {
  settings.ExitMouseMove = false;
  settings.ExitMouseButton = false;
  settings.ExitKeyboard = false;
  settings.ExitESC = true;
}

}  // namespace gd
