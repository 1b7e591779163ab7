// Every trailer field and text of a built package against the project setting
// it comes from, read back with the package reader.
#include <gtest/gtest.h>

#include <functional>

#include "builder/build/tests/build_fixture.h"
#include "builder/project/effect_selection.h"

namespace gd {
namespace {

using testing::BuildFixture;

struct TrailerCase {
  const char* name;
  std::function<void(ProjectRecord&)> set;
  std::function<void(const PackageTrailer&, const PackageTexts&)> expect;
};

void PrintTo(const TrailerCase& c, std::ostream* os) { *os << c.name; }

class TrailerFields : public ::testing::TestWithParam<TrailerCase> {};

TEST_P(TrailerFields, FollowTheProject) {
  BuildFixture f;
  ProjectRecord project = BuildFixture::Project({f.Media("a.jpg", {1, 2, 3})});
  GetParam().set(project);
  ASSERT_EQ(f.Build(project, BuildKind::kScreensaver, f.out / "T.scr"), kBuildOk);
  const auto reader = PackageReader::Open(f.out / "T.scr");
  ASSERT_TRUE(reader);
  GetParam().expect(reader->Info(), reader->Texts());
}

const auto& Text(const PackageTexts& t, size_t i) { return t.texts[i]; }

INSTANTIATE_TEST_SUITE_P(
    Settings, TrailerFields,
    ::testing::Values(
        TrailerCase{"PlainValues",
                    [](auto& p) {
                      p.seconds = 17;
                      p.order = 2;
                      p.stretchMode = 5;
                      p.effectSpeed = 9;
                      p.backgroundColor1 = 0x123456;
                      p.gradientNumber = 7;
                    },
                    [](const auto& t, const auto&) {
                      EXPECT_EQ(t.seconds, 17);
                      EXPECT_EQ(t.order, 2);
                      EXPECT_EQ(t.stretchMode, 5);
                      EXPECT_EQ(t.effectSpeed, 9);
                      EXPECT_EQ(t.backgroundColor1, 0x123456);
                      EXPECT_EQ(t.gradientNumber, 7);
                    }},
        TrailerCase{"WithoutGradientColour2AndRandomFlagsFollowColour1",
                    [](auto& p) {
                      p.gradient = false;
                      p.backgroundColor1 = 0x0000FF;
                      p.backgroundColor2 = 0x00FF00;
                      p.randomColor = p.randomGradient = p.randomForEachImage = true;
                    },
                    [](const auto& t, const auto&) {
                      EXPECT_EQ(t.backgroundColor2, 0x0000FF);
                      EXPECT_FALSE(t.randomColor);
                      EXPECT_FALSE(t.randomGradient);
                      EXPECT_FALSE(t.randomForEachImage);
                    }},
        TrailerCase{"WithGradient",
                    [](auto& p) {
                      p.gradient = true;
                      p.backgroundColor2 = 0x00FF00;
                      p.randomColor = true;
                      p.randomForEachImage = true;
                    },
                    [](const auto& t, const auto&) {
                      EXPECT_EQ(t.backgroundColor2, 0x00FF00);
                      EXPECT_TRUE(t.randomColor);
                      EXPECT_FALSE(t.randomGradient);
                      EXPECT_TRUE(t.randomForEachImage);
                    }},
        TrailerCase{"TileWins", [](auto& p) { p.backgroundTiled = p.backgroundStretched = true; },
                    [](const auto& t, const auto&) { EXPECT_EQ(t.backgroundMode, 0); }},
        TrailerCase{"Stretch",
                    [](auto& p) {
                      p.backgroundTiled = false;
                      p.backgroundStretched = true;
                    },
                    [](const auto& t, const auto&) { EXPECT_EQ(t.backgroundMode, 1); }},
        TrailerCase{"CentreWhenNeither", [](auto& p) { p.backgroundTiled = p.backgroundStretched = false; },
                    [](const auto& t, const auto&) { EXPECT_EQ(t.backgroundMode, 2); }},
        TrailerCase{"EveryFlagSet",
                    [](auto& p) {
                      for (bool* b : {&p.desktopAsBackground, &p.loop, &p.mute, &p.shuffle, &p.desktopStart,
                                      &p.splashStart, &p.muteVideo, &p.allowUserPlaylist, &p.playOneRandom,
                                      &p.exitOnMouseMove, &p.exitOnMouseButton, &p.exitOnKeyboard, &p.exitOnEscape,
                                      &p.disableTwoMonitors, &p.allowSetWallpaper, &p.hideGeneralPage,
                                      &p.hidePositionPage, &p.hideEffectsPage, &p.hideSoundPage, &p.hideBehaviorPage})
                        *b = true;
                    },
                    [](const auto& t, const auto&) {
                      for (bool b : {t.desktopAsBackground, t.loop, t.mute, t.shuffle, t.desktopStart,
                                     t.splashStart, t.muteVideo, t.allowUserPlaylist, t.playOneRandom,
                                     t.exitOnMouseMove, t.exitOnMouseButton, t.exitOnKeyboard, t.exitOnEscape,
                                     t.disableTwoMonitors, t.allowSetWallpaper, t.hideGeneralPage,
                                     t.hidePositionPage, t.hideEffectsPage, t.hideSoundPage, t.hideBehaviorPage})
                        EXPECT_TRUE(b);
                    }},
        TrailerCase{"EveryFlagClear",
                    [](auto& p) {
                      for (bool* b : {&p.desktopAsBackground, &p.loop, &p.mute, &p.shuffle, &p.exitOnMouseMove,
                                      &p.exitOnMouseButton, &p.exitOnKeyboard, &p.allowSetWallpaper,
                                      &p.allowUserPlaylist})
                        *b = false;
                    },
                    [](const auto& t, const auto&) {
                      for (bool b : {t.desktopAsBackground, t.loop, t.mute, t.shuffle, t.exitOnMouseMove,
                                     t.exitOnMouseButton, t.exitOnKeyboard, t.allowSetWallpaper, t.allowUserPlaylist})
                        EXPECT_FALSE(b);
                    }},
        TrailerCase{"NoLogoBannerOrPresentation",
                    [](auto& p) {
                      // Not offered by the builder: these never reach the package.
                      p.useLogo = p.useExitBanner = p.useWebBanner = true;
                      p.logoPosition = 3;
                      p.logoTransparentColor = 0xFF;
                      p.exitUrl = "http://example.invalid";
                    },
                    [](const auto& t, const auto& x) {
                      EXPECT_EQ(t.flashBlockSize, 0);
                      EXPECT_EQ(t.webBannerSize, 0);
                      EXPECT_EQ(t.exitBannerStoredSize, 0);
                      EXPECT_EQ(t.logoStoredSize, 0);
                      EXPECT_EQ(t.logoPosition, 0);
                      EXPECT_EQ(t.logoTransparentColor, 0);
                      EXPECT_FALSE(t.presentation);
                      EXPECT_EQ(t.exitBannerExtension, "");
                      EXPECT_EQ(Text(x, PackageTexts::kExitLink), "");
                    }},
        TrailerCase{"Texts",
                    [](auto& p) {
                      p.title = "Sea";
                      p.authorText = "by me\r\n(c) 2024";
                      p.website = "http://sea.invalid";
                      p.readme = "read me";
                      p.useReadme = true;
                      p.effectSelection = "01020A";
                    },
                    [](const auto&, const auto& x) {
                      EXPECT_EQ(Text(x, PackageTexts::kTitle), "Sea");
                      EXPECT_EQ(Text(x, PackageTexts::kAuthorText), "by me\r\n(c) 2024");
                      EXPECT_EQ(Text(x, PackageTexts::kWebsite), "http://sea.invalid");
                      EXPECT_EQ(Text(x, PackageTexts::kReadme), "read me");
                      EXPECT_EQ(Text(x, PackageTexts::kEffectSelection), std::string("\x01\x02\x0A"));
                      EXPECT_EQ(Text(x, PackageTexts::kLanguageData), "");
                      for (size_t i : {3u, 4u, 5u, 6u, 7u, 8u}) EXPECT_EQ(Text(x, i), "") << i;
                    }},
        TrailerCase{"ReadmeOnlyWhenUsed",
                    [](auto& p) {
                      p.readme = "read me";
                      p.useReadme = false;
                    },
                    [](const auto&, const auto& x) { EXPECT_EQ(Text(x, PackageTexts::kReadme), ""); }},
        TrailerCase{"EmptyTitle", [](auto& p) { p.title.clear(); },
                    [](const auto&, const auto& x) {
                      EXPECT_EQ(Text(x, PackageTexts::kTitle), "My Screen Saver");
                    }},
        TrailerCase{"NewProjectSelectsEveryEffect", [](auto&) {},
                    [](const auto&, const auto& x) {
                      EXPECT_EQ(Text(x, PackageTexts::kEffectSelection), AllEffects());
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gd
