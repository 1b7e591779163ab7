/*
 * Checks how the settings are put together: SettingsFromPackage gives the starting values, then
 * ApplyStoredSettings lays the user's stored values over them. Writing back must produce a store
 * that loads to the same settings. The presentation rule is a separate step that changes the exit
 * settings in place.
 */
#include "saver/settings/loaded_settings.h"

#include <gtest/gtest.h>

#include "saver/tests/fake_settings_store.h"

namespace gd {
namespace {

using testing::FakeSettingsStore;

// The common starting point of these tests. Its values differ from those stored later, so an
// assertion shows which of the two sources won.
LoadedSettings PackageSettings() {
  PackageTrailer info;
  info.Seconds = 7;
  info.Order = 2;
  info.StretchMode = 4;
  info.Loop = true;
  info.ExitMouseMove = true;
  info.ExitESC = true;
  info.EffectSpeed = 6;
  info.BgColor1 = 0x123456;
  PackageTexts texts;
  // An effect selection is a string of raw bytes, here 1 and 5, not readable text.
  texts.texts[PackageTexts::kEffectSelection] = std::string{'\x01', '\x05'};
  return SettingsFromPackage(info, texts);
}

TEST(StoredSettings, AbsentValuesLeaveThePackageValues) {
  LoadedSettings s = PackageSettings();
  ASSERT_TRUE(ApplyStoredSettings(FakeSettingsStore{}, s));
  EXPECT_EQ(s.Seconds, 7);
  EXPECT_EQ(s.Order, 2);
  EXPECT_EQ(s.StretchMode, 4);
  EXPECT_TRUE(s.Loop);
  EXPECT_EQ(s.Effect, "\x01\x05");
  EXPECT_EQ(s.EffectSpeed, 6);
  EXPECT_EQ(s.BgColor1, 0x123456);
}

TEST(StoredSettings, StoredValuesOverrideEvenOutsideTheDialogLimits) {
  FakeSettingsStore store;
  // A stored empty Effect counts as present and replaces the package's selection, unlike a missing
  // one. Numbers are taken as they are: 600 seconds is neither clamped nor refused.
  store.values = {{"Seconds", 600},       {"DisplayOrder", 1},        {"Stretch", 3},
                  {"Loop", 0},            {"ExitMouseMove", 0},       {"Effect", std::string()},
                  {"EffectSpeed", 10},    {"UseCustomPlaylist", 1},   {"DisableTwoMonitors", 7},
                  {"ShuffleMelody", 1}};
  LoadedSettings s = PackageSettings();
  ASSERT_TRUE(ApplyStoredSettings(store, s));
  EXPECT_EQ(s.Seconds, 600);
  EXPECT_EQ(s.Order, 1);
  EXPECT_EQ(s.StretchMode, 3);
  EXPECT_FALSE(s.Loop);
  EXPECT_FALSE(s.ExitMouseMove);
  EXPECT_TRUE(s.ExitESC);        // not stored: the package's value
  EXPECT_EQ(s.Effect, "");       // an empty selection switches transitions off
  EXPECT_EQ(s.EffectSpeed, 10);
  EXPECT_TRUE(s.useOwnPlaylist);
  EXPECT_TRUE(s.DisableTwoMonitors);  // any non-zero number is true
  EXPECT_TRUE(s.Shuffle);
}

TEST(StoredSettings, AValueOfTheWrongTypeFailsLoading) {
  for (const auto& [name, value] : std::vector<std::pair<std::string, std::variant<int32_t, std::string>>>{
           {"Loop", std::string("1")}, {"Seconds", std::string("9")}, {"Effect", 3}}) {
    // A fresh store for each pair leaves exactly one wrong value, so the failure can only come
    // from that name. Even text that looks like a number, such as "9" for Seconds, is not
    // converted.
    FakeSettingsStore store;
    store.values[name] = value;
    LoadedSettings s = PackageSettings();
    EXPECT_FALSE(ApplyStoredSettings(store, s)) << name;
  }
}

TEST(StoredSettings, WritingBackStoresEveryValueWithItsType) {
  FakeSettingsStore store;
  LoadedSettings s = PackageSettings();
  s.Shuffle = true;
  ASSERT_TRUE(WriteStoredSettings(store, s));
  // Every setting is written, also those that still equal the package's, so later loads take all
  // 16 from the store.
  EXPECT_EQ(store.values.size(), 16u);
  EXPECT_EQ(std::get<int32_t>(store.values.at("Seconds")), 7);
  EXPECT_EQ(std::get<int32_t>(store.values.at("ShuffleMelody")), 1);
  EXPECT_EQ(std::get<std::string>(store.values.at("Effect")), "\x01\x05");
  // What was written reads back the same.
  LoadedSettings back;
  // Starts from default settings instead of the package's, so the 7 seconds and the effects must
  // have come out of the store.
  ASSERT_TRUE(ApplyStoredSettings(store, back));
  EXPECT_EQ(back.Seconds, 7);
  EXPECT_EQ(back.Effect, s.Effect);
  EXPECT_TRUE(back.Shuffle);
}

TEST(StoredSettings, PresentationEndsOnlyWithEscape) {
  LoadedSettings s = PackageSettings();
  // Starts with escape off and the keyboard on, so the rule has to switch one on and the other
  // off, and also clear the mouse exit that the package had set.
  s.ExitESC = false;
  s.ExitKeyboard = true;
  ApplyPresentationExitRule(s);
  EXPECT_TRUE(s.ExitESC);
  EXPECT_FALSE(s.ExitKeyboard);
  EXPECT_FALSE(s.ExitMouseMove);
  EXPECT_FALSE(s.ExitMouseButton);
}

}  // namespace
}  // namespace gd
