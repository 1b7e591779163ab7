#include "saver/settings/loaded_settings.h"

#include <gtest/gtest.h>

#include "package/tests/setting_marks.h"
#include "saver/tests/fake_settings_store.h"

namespace gd {
namespace {

using testing::FakeSettingsStore;

LoadedSettings PackageSettings() {
  PackageTrailer info;
  info.seconds = 7;
  info.order = 2;
  info.stretchMode = 4;
  info.loop = true;
  info.exitOnMouseMove = true;
  info.exitOnEscape = true;
  info.effectSpeed = 6;
  info.backgroundColor1 = 0x123456;
  PackageTexts texts;
  texts.texts[PackageTexts::kEffectSelection] = std::string{'\x01', '\x05'};
  return SettingsFromPackage(info, texts);
}

TEST(StoredSettings, AbsentValuesLeaveThePackageValues) {
  LoadedSettings s = PackageSettings();
  ASSERT_TRUE(ApplyStoredSettings(FakeSettingsStore{}, s));
  EXPECT_EQ(s.seconds, 7);
  EXPECT_EQ(s.order, 2);
  EXPECT_EQ(s.stretchMode, 4);
  EXPECT_TRUE(s.loop);
  EXPECT_EQ(s.effectSelection, "\x01\x05");
  EXPECT_EQ(s.effectSpeed, 6);
  EXPECT_EQ(s.backgroundColor1, 0x123456);
}

// The stored value names and types are what other tools and older versions
// read and write: spelt out here rather than taken from the settings table.
TEST(StoredSettings, StoredValuesOverrideEvenOutsideTheDialogLimits) {
  FakeSettingsStore store;
  store.values = {{"Seconds", 600},       {"DisplayOrder", 1},     {"Stretch", 3},
                  {"DesktopStart", 1},    {"Loop", 0},             {"Mute", 1},
                  {"ShuffleMelody", 1},   {"Effect", std::string()}, {"EffectSpeed", 10},
                  {"PlayOneRandom", 1},   {"ExitMouseMove", 0},    {"ExitMouseButton", 0},
                  {"ExitKeyboard", 0},    {"ExitESC", 0},          {"UseCustomPlaylist", 1},
                  {"DisableTwoMonitors", 7}};
  LoadedSettings s = PackageSettings();
  s.exitOnMouseButton = s.exitOnKeyboard = true;
  ASSERT_TRUE(ApplyStoredSettings(store, s));
  EXPECT_EQ(s.seconds, 600);
  EXPECT_EQ(s.order, 1);
  EXPECT_EQ(s.stretchMode, 3);
  EXPECT_TRUE(s.desktopStart);
  EXPECT_FALSE(s.loop);
  EXPECT_TRUE(s.mute);
  EXPECT_TRUE(s.shuffle);
  EXPECT_EQ(s.effectSelection, "");  // an empty selection switches transitions off
  EXPECT_EQ(s.effectSpeed, 10);
  EXPECT_TRUE(s.playOneRandom);
  EXPECT_FALSE(s.exitOnMouseMove);
  EXPECT_FALSE(s.exitOnMouseButton);
  EXPECT_FALSE(s.exitOnKeyboard);
  EXPECT_FALSE(s.exitOnEscape);
  EXPECT_TRUE(s.useOwnPlaylist);
  EXPECT_TRUE(s.disableTwoMonitors);  // any non-zero number is true
}

TEST(StoredSettings, NotStoredSettingsKeepThePackageValue) {
  FakeSettingsStore store;
  // Names of package settings that the user cannot change.
  for (const char* name : {"SplashStart", "MuteVideo", "AllowUserPlayList", "AllowSetWallpaper", "BgColor1"})
    store.values[name] = 1;
  LoadedSettings s = PackageSettings();
  ASSERT_TRUE(ApplyStoredSettings(store, s));
  EXPECT_FALSE(s.splashStart);
  EXPECT_FALSE(s.muteVideo);
  EXPECT_FALSE(s.allowUserPlaylist);
  EXPECT_FALSE(s.allowSetWallpaper);
  EXPECT_EQ(s.backgroundColor1, 0x123456);
  EXPECT_TRUE(s.exitOnEscape);
}

// One trailer field at a time: each reaches its own loaded setting and no other.
TEST(PackageSettings, EachTrailerFieldReachesOnlyItsOwnSetting) {
  const auto links = PackageSettingLinks<PackageTrailer, LoadedSettings>();
  for (size_t marked = 0; marked < testing::RowCount(links); ++marked) {
    PackageTrailer trailer;
    testing::MarkRow(links, marked, trailer);
    testing::ExpectOnlyRowMarked(links, marked, SettingsFromPackage(trailer, PackageTexts{}));
  }
}

// One stored value at a time: it replaces its own setting and no other.
TEST(StoredSettings, EachStoredValueReplacesOnlyItsOwnSetting) {
  const auto links = PackageSettingLinks<PackageTrailer, LoadedSettings>();
  size_t marked = 0;
  size_t stored = 0;
  const LoadedSettings fromEmptyPackage = SettingsFromPackage(PackageTrailer{}, PackageTexts{});
  ForEachLink(links, [&](const auto& link) {
    using T = typename std::decay_t<decltype(link)>::Value;
    if (link.storedName) {
      ++stored;
      FakeSettingsStore store;
      store.values[link.storedName] = static_cast<int32_t>(testing::MarkOf<T>(marked));
      LoadedSettings s = fromEmptyPackage;
      EXPECT_TRUE(ApplyStoredSettings(store, s)) << link.storedName;
      testing::ExpectOnlyRowMarked(links, marked, s);
      EXPECT_EQ(s.effectSelection, "") << link.storedName;
      EXPECT_FALSE(s.useOwnPlaylist) << link.storedName;
    }
    ++marked;
  });
  EXPECT_EQ(stored, 14u);  // and "Effect" and "UseCustomPlaylist": sixteen in all
}

TEST(StoredSettings, AValueOfTheWrongTypeFailsLoading) {
  for (const auto& [name, value] : std::vector<std::pair<std::string, std::variant<int32_t, std::string>>>{
           {"Loop", std::string("1")}, {"Seconds", std::string("9")}, {"Effect", 3}}) {
    FakeSettingsStore store;
    store.values[name] = value;
    LoadedSettings s = PackageSettings();
    EXPECT_FALSE(ApplyStoredSettings(store, s)) << name;
  }
}

TEST(StoredSettings, WritingBackStoresEveryValueWithItsType) {
  FakeSettingsStore store;
  LoadedSettings s = PackageSettings();
  s.shuffle = true;
  ASSERT_TRUE(WriteStoredSettings(store, s));
  EXPECT_EQ(store.values.size(), 16u);
  EXPECT_EQ(std::get<int32_t>(store.values.at("Seconds")), 7);
  EXPECT_EQ(std::get<int32_t>(store.values.at("ShuffleMelody")), 1);
  EXPECT_EQ(std::get<std::string>(store.values.at("Effect")), "\x01\x05");
  // What was written reads back the same.
  LoadedSettings back;
  ASSERT_TRUE(ApplyStoredSettings(store, back));
  EXPECT_EQ(back.seconds, 7);
  EXPECT_EQ(back.effectSelection, s.effectSelection);
  EXPECT_TRUE(back.shuffle);
}

TEST(StoredSettings, PresentationEndsOnlyWithEscape) {
  LoadedSettings s = PackageSettings();
  s.exitOnEscape = false;
  s.exitOnKeyboard = true;
  ApplyPresentationExitRule(s);
  EXPECT_TRUE(s.exitOnEscape);
  EXPECT_FALSE(s.exitOnKeyboard);
  EXPECT_FALSE(s.exitOnMouseMove);
  EXPECT_FALSE(s.exitOnMouseButton);
}

}  // namespace
}  // namespace gd
