// Every trailer field and text of a built package against the project setting
// it comes from, read back with the package reader.
#include <gtest/gtest.h>

#include <functional>

#include "builder/build/tests/build_fixture.h"
#include "builder/project/effect_selection.h"

namespace gd {
namespace {

using testing::BuildFixture;

// One row of the table: set changes a project before it is built, and expect checks what the
// reader found in the finished package.
struct TrailerCase {
  const char* name;
  std::function<void(ProjectRecord&)> set;
  // A case that needs only one of the two arguments leaves the other unnamed in its lambda.
  std::function<void(const PackageTrailer&, const PackageTexts&)> expect;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name, where it
// would otherwise dump the bytes of the struct.
void PrintTo(const TrailerCase& c, std::ostream* os) { *os << c.name; }

class TrailerFields : public ::testing::TestWithParam<TrailerCase> {};

// Each case runs a whole build and reads the package back, so a field lost in either writing or
// reading fails here, not just a wrong conversion in TrailerSettings or TextsFor.
TEST_P(TrailerFields, FollowTheProject) {
  BuildFixture f;
  // One media item is enough, since the cases look only at the trailer and the texts.
  ProjectRecord project = BuildFixture::Project({f.Media("a.jpg", {1, 2, 3})});
  GetParam().set(project);
  // The ASSERT forms end the test at once; going on after a failed build or open would dereference
  // an empty reader below.
  ASSERT_EQ(f.Build(project, BuildKind::kScreensaver, f.out / "T.scr"), kBuildOk);
  const auto reader = PackageReader::Open(f.out / "T.scr");
  ASSERT_TRUE(reader);
  GetParam().expect(reader->Info(), reader->Texts());
}

// Returns a reference into the given texts, so it must not outlive them. The index may be a named
// constant or a plain number, which the loop over the unused texts relies on.
const auto& Text(const PackageTexts& t, size_t i) { return t.texts[i]; }

INSTANTIATE_TEST_SUITE_P(
    Settings, TrailerFields,
    ::testing::Values(
        TrailerCase{"PlainValues",
                    [](auto& p) {
                      // The values all differ, so two fields swapped on the way into the package
                      // would show.
                      p.Seconds = 17;
                      p.Order = 2;
                      p.StretchMode = 5;
                      p.EffectSpeed = 9;
                      // Three different bytes, so a colour whose channels changed order would not
                      // compare equal.
                      p.BgColor1 = 0x123456;
                      p.GradientNum = 7;
                    },
                    [](const auto& t, const auto&) {
                      EXPECT_EQ(t.Seconds, 17);
                      EXPECT_EQ(t.Order, 2);
                      EXPECT_EQ(t.StretchMode, 5);
                      EXPECT_EQ(t.EffectSpeed, 9);
                      EXPECT_EQ(t.BgColor1, 0x123456);
                      EXPECT_EQ(t.GradientNum, 7);
                    }},
        TrailerCase{"WithoutGradientColour2AndRandomFlagsFollowColour1",
                    [](auto& p) {
                      p.Gradient = false;
                      // The two colours must differ here, or a BgColor2 copied straight through
                      // would pass as well.
                      p.BgColor1 = 0x0000FF;
                      p.BgColor2 = 0x00FF00;
                      // All three are switched on, so only the missing gradient can explain their
                      // being false in the package.
                      p.RandomColor = p.RandomGradient = p.RandomForEachImage = true;
                    },
                    [](const auto& t, const auto&) {
                      EXPECT_EQ(t.BgColor2, 0x0000FF);
                      EXPECT_FALSE(t.RandomColor);
                      EXPECT_FALSE(t.RandomGradient);
                      EXPECT_FALSE(t.RandomForEachImage);
                    }},
        TrailerCase{"WithGradient",
                    [](auto& p) {
                      // RandomGradient is left at the new project's value and expected to be
                      // false, while its two neighbours are true. That shows each flag follows its
                      // own setting and is not merely a copy of Gradient.
                      p.Gradient = true;
                      p.BgColor2 = 0x00FF00;
                      p.RandomColor = true;
                      p.RandomForEachImage = true;
                    },
                    [](const auto& t, const auto&) {
                      EXPECT_EQ(t.BgColor2, 0x00FF00);
                      EXPECT_TRUE(t.RandomColor);
                      EXPECT_FALSE(t.RandomGradient);
                      EXPECT_TRUE(t.RandomForEachImage);
                    }},
        TrailerCase{"TileWins", [](auto& p) { p.BgImageTile = p.BgImageStretch = true; },
                    [](const auto& t, const auto&) { EXPECT_EQ(t.backgroundMode, 0); }},
        TrailerCase{"Stretch",
                    [](auto& p) {
                      // Tile is cleared explicitly because it would outrank stretch and give 0.
                      p.BgImageTile = false;
                      p.BgImageStretch = true;
                    },
                    [](const auto& t, const auto&) { EXPECT_EQ(t.backgroundMode, 1); }},
        TrailerCase{"CentreWhenNeither", [](auto& p) { p.BgImageTile = p.BgImageStretch = false; },
                    [](const auto& t, const auto&) { EXPECT_EQ(t.backgroundMode, 2); }},
        TrailerCase{"EveryFlagSet",
                    [](auto& p) {
                      // Pointers to the fields let one loop set them all. A flag added to this
                      // list needs its counterpart in the list of expectations below. The random
                      // flags are absent because they also depend on Gradient.
                      for (bool* b : {&p.DesktopAsBackground, &p.Loop, &p.Mute, &p.Shuffle, &p.DesktopStart,
                                      &p.SplashStart, &p.MuteVideo, &p.AllowUserPlayList, &p.PlayOneRandom,
                                      &p.ExitMouseMove, &p.ExitMouseButton, &p.ExitKeyboard, &p.ExitESC,
                                      &p.DisableTwoMonitors, &p.AllowSetWallpaper, &p.HideUIGeneral,
                                      &p.HideUIPosition, &p.HideUIEffects, &p.HideUISound, &p.HideUIBehavior})
                        *b = true;
                    },
                    [](const auto& t, const auto&) {
                      // The braced list compiles only while every listed trailer field has the
                      // same type. A failure here does not tell which flag was wrong, as the loop
                      // variable is all that is printed.
                      for (bool b : {t.DesktopAsBackground, t.Loop, t.Mute, t.Shuffle, t.DesktopStart,
                                     t.SplashStart, t.MuteVideo, t.AllowUserPlayList, t.PlayOneRandom,
                                     t.ExitMouseMove, t.ExitMouseButton, t.ExitKeyboard, t.ExitESC,
                                     t.DisableTwoMonitors, t.AllowSetWallpaper, t.HideUIGeneral,
                                     t.HideUIPosition, t.HideUIEffects, t.HideUISound, t.HideUIBehavior})
                        EXPECT_TRUE(b);
                    }},
        TrailerCase{"EveryFlagClear",
                    [](auto& p) {
                      // Clearing the flags explicitly keeps the case independent of a new
                      // project's defaults. Together with the case before, it shows that these
                      // fields follow the setting and are not constant.
                      for (bool* b : {&p.DesktopAsBackground, &p.Loop, &p.Mute, &p.Shuffle, &p.ExitMouseMove,
                                      &p.ExitMouseButton, &p.ExitKeyboard, &p.AllowSetWallpaper,
                                      &p.AllowUserPlayList})
                        *b = false;
                    },
                    [](const auto& t, const auto&) {
                      for (bool b : {t.DesktopAsBackground, t.Loop, t.Mute, t.Shuffle, t.ExitMouseMove,
                                     t.ExitMouseButton, t.ExitKeyboard, t.AllowSetWallpaper, t.AllowUserPlayList})
                        EXPECT_FALSE(b);
                    }},
        TrailerCase{"NoLogoBannerOrPresentation",
                    [](auto& p) {
                      // Not offered by the builder: these never reach the package.
                      p.UseLogo = p.UseExitBanner = p.UseWebBanner = true;
                      // Values other than zero, so that one reaching the trailer could not be
                      // mistaken for the untouched default.
                      p.LogoPosition = 3;
                      p.LogoTransparentColor = 0xFF;
                      p.ExitURL = "http://example.invalid";
                    },
                    [](const auto& t, const auto& x) {
                      EXPECT_EQ(t.flashBlockSize, 0);
                      EXPECT_EQ(t.webBannerSize, 0);
                      EXPECT_EQ(t.exitBannerStoredSize, 0);
                      EXPECT_EQ(t.logoStoredSize, 0);
                      EXPECT_EQ(t.LogoPosition, 0);
                      EXPECT_EQ(t.LogoTransparentColor, 0);
                      EXPECT_FALSE(t.presentation);
                      EXPECT_EQ(t.exitBannerExtension, "");
                      // ExitURL was set above, yet the text stays empty because TextsFor assigns
                      // nothing to kExitLink.
                      EXPECT_EQ(Text(x, PackageTexts::kExitLink), "");
                    }},
        TrailerCase{"Texts",
                    [](auto& p) {
                      p.SSTitle = "Sea";
                      // The line break inside the text must come back as the same two characters,
                      // \r\n.
                      p.SSText = "by me\r\n(c) 2024";
                      p.SSWeb = "http://sea.invalid";
                      p.Readme = "read me";
                      p.UseReadme = true;
                      p.Effect = "01020A";
                    },
                    [](const auto&, const auto& x) {
                      EXPECT_EQ(Text(x, PackageTexts::kTitle), "Sea");
                      EXPECT_EQ(Text(x, PackageTexts::kAuthorText), "by me\r\n(c) 2024");
                      EXPECT_EQ(Text(x, PackageTexts::kWebsite), "http://sea.invalid");
                      EXPECT_EQ(Text(x, PackageTexts::kReadme), "read me");
                      // Six hex digits become three bytes. The literal can be built this way only
                      // because none of them is zero, which would end the string early.
                      EXPECT_EQ(Text(x, PackageTexts::kEffectSelection), std::string("\x01\x02\x0A"));
                      // Language data does not come from the project: TextsFor receives it as a
                      // separate argument.
                      EXPECT_EQ(Text(x, PackageTexts::kLanguageData), "");
                      // These six slots have no source in the project and must stay empty; the
                      // streamed index names the slot that fails.
                      for (size_t i : {3u, 4u, 5u, 6u, 7u, 8u}) EXPECT_EQ(Text(x, i), "") << i;
                    }},
        TrailerCase{"ReadmeOnlyWhenUsed",
                    [](auto& p) {
                      // The readme has text, so an empty result can come only from UseReadme being
                      // off.
                      p.Readme = "read me";
                      p.UseReadme = false;
                    },
                    [](const auto&, const auto& x) { EXPECT_EQ(Text(x, PackageTexts::kReadme), ""); }},
        TrailerCase{"EmptyTitle", [](auto& p) { p.SSTitle.clear(); },
                    [](const auto&, const auto& x) {
                      // The title is spelled out instead of using kUntitledTitle, so a change to
                      // that constant fails this case.
                      EXPECT_EQ(Text(x, PackageTexts::kTitle), "My Screen Saver");
                    }},
        TrailerCase{"NewProjectSelectsEveryEffect", [](auto&) {},
                    [](const auto&, const auto& x) {
                      // The setter does nothing, so this checks the Effect value a new project
                      // starts with, after its conversion from hex.
                      EXPECT_EQ(Text(x, PackageTexts::kEffectSelection), AllEffects());
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gd
