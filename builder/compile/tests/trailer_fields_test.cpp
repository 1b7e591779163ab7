// Every trailer field and text of a built package against the project setting
// it comes from, read back with the package reader.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <type_traits>

#include "builder/compile/package_settings.h"
#include "builder/compile/tests/build_fixture.h"
#include "builder/project/effect_selection.h"
#include "draw/label.h"
#include "package/tests/setting_marks.h"

namespace gd {
namespace {

using testing::BuildFixture;

// Builds a package for each named case and compares its trailer and texts with the project it came
// from. A case edits the project through set, the parameterised test builds and reopens the file,
// and expect judges what was read. The later tests leave out the file: they mark one setting at a
// time, encode and decode the trailer or item entry in memory, and look for the mark in one field.
// The last one compares the label styles derived from an item's settings and from its decoded
// entry.
struct TrailerCase {
  const char* name;
  std::function<void(ProjectRecord&)> set;
  std::function<void(const PackageTrailer&, const PackageTexts&)> expect;
};

void PrintTo(const TrailerCase& c, std::ostream* os) { *os << c.name; }

class TrailerFields : public ::testing::TestWithParam<TrailerCase> {};

// The case edits the project after the fixture has given it one small media file, so it can
// override whatever the project starts with. Both ASSERTs end the test before a missing package
// could be read through the reader.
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

// The lambdas take auto parameters; storing them in the std::function members of TrailerCase fixes
// the types to ProjectRecord, PackageTrailer and PackageTexts.
INSTANTIATE_TEST_SUITE_P(
    Settings, TrailerFields,
    ::testing::Values(
        TrailerCase{"EveryCopiedSettingMarked",
                    [](auto& p) {
                      // Each link pairs a project field with a trailer field, and every row gets
                      // the mark for its own number. Two bool values cannot tell many flags apart,
                      // so a mix-up between flags is left to the one-at-a-time test further down.
                      const auto links = CopiedFromProjectLinks<ProjectRecord, PackageTrailer>();
                      for (size_t row = 0; row < testing::RowCount(links); ++row) testing::MarkRow(links, row, p);
                    },
                    [](const auto& t, const auto&) {
                      size_t row = 0;
                      // Nothing but the visiting order ties a link to its mark: row has to count
                      // the links in the order MarkRow numbered them, so it advances once per
                      // link, after the check.
                      ForEachLink(CopiedFromProjectLinks<ProjectRecord, PackageTrailer>(), [&](const auto& link) {
                        using T = typename std::decay_t<decltype(link)>::Value;
                        EXPECT_EQ(t.*link.to, testing::MarkOf<T>(row)) << "row " << row;
                        ++row;
                      });
                    }},
        TrailerCase{"WithoutGradientColour2AndRandomFlagsFollowColour1",
                    [](auto& p) {
                      // The second colour is set to 0x00FF00 but 0x0000FF is expected, which is
                      // the first colour. All three random flags start true, so the false values
                      // below show that they were cleared.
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
                      // randomGradient is left as the project starts, and the trailer is expected
                      // to hold false for it. The two flags set here must survive now that the
                      // gradient is on.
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
                      // The two flags become one number: 0 for tiled, 1 for stretched, 2 for
                      // neither. Tiled has to be off here, because with both on the mode is 0.
                      p.backgroundTiled = false;
                      p.backgroundStretched = true;
                    },
                    [](const auto& t, const auto&) { EXPECT_EQ(t.backgroundMode, 1); }},
        TrailerCase{"CentreWhenNeither", [](auto& p) { p.backgroundTiled = p.backgroundStretched = false; },
                    [](const auto& t, const auto&) { EXPECT_EQ(t.backgroundMode, 2); }},
        TrailerCase{"EveryCopiedFlagCleared",
                    [](auto& p) {
                      // The counterpart of the marked case: a trailer flag stuck at true could
                      // pass there but fails here. The if constexpr drops the assignment for links
                      // of other types, so those settings keep their values.
                      ForEachLink(CopiedFromProjectLinks<ProjectRecord, PackageTrailer>(), [&](const auto& link) {
                        if constexpr (std::is_same_v<typename std::decay_t<decltype(link)>::Value, bool>)
                          p.*link.from = false;
                      });
                    },
                    [](const auto& t, const auto&) {
                      ForEachLink(CopiedFromProjectLinks<ProjectRecord, PackageTrailer>(), [&](const auto& link) {
                        if constexpr (std::is_same_v<typename std::decay_t<decltype(link)>::Value, bool>) {
                          EXPECT_FALSE(t.*link.to);
                        }
                      });
                    }},
        TrailerCase{"NoLogoBannerOrPresentation",
                    [](auto& p) {
                      // Not offered by the builder: these never reach the package.
                      p.useLogo = p.useExitBanner = p.useWebBanner = true;
                      // These values are not zero or empty, so the zeros and empty texts expected
                      // below cannot simply be the project's own values passing through.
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
                      // The project spells effects as hexadecimal digits, two for each, while the
                      // package text holds raw bytes: "01020A" becomes the three bytes 01, 02 and
                      // 0A.
                      p.effectSelection = "01020A";
                    },
                    [](const auto&, const auto& x) {
                      EXPECT_EQ(Text(x, PackageTexts::kTitle), "Sea");
                      EXPECT_EQ(Text(x, PackageTexts::kAuthorText), "by me\r\n(c) 2024");
                      EXPECT_EQ(Text(x, PackageTexts::kWebsite), "http://sea.invalid");
                      EXPECT_EQ(Text(x, PackageTexts::kReadme), "read me");
                      EXPECT_EQ(Text(x, PackageTexts::kEffectSelection), std::string("\x01\x02\x0A"));
                      EXPECT_EQ(Text(x, PackageTexts::kLanguageData), "");
                      // Texts 3 to 8 have to stay empty for this project. The index is printed on
                      // failure because the loop would otherwise not show which one was filled.
                      for (size_t i : {3u, 4u, 5u, 6u, 7u, 8u}) EXPECT_EQ(Text(x, i), "") << i;
                    }},
        TrailerCase{"ReadmeOnlyWhenUsed",
                    [](auto& p) {
                      p.readme = "read me";
                      // The readme text stays in the project; the flag alone decides whether it is
                      // written.
                      p.useReadme = false;
                    },
                    [](const auto&, const auto& x) { EXPECT_EQ(Text(x, PackageTexts::kReadme), ""); }},
        TrailerCase{"EmptyTitle", [](auto& p) { p.title.clear(); },
                    [](const auto&, const auto& x) {
                      // A cleared title is not written as an empty text; this fallback takes its
                      // place.
                      EXPECT_EQ(Text(x, PackageTexts::kTitle), "My Screen Saver");
                    }},
        TrailerCase{"NewProjectSelectsEveryEffect", [](auto&) {},
                    [](const auto&, const auto& x) {
                      // The case changes nothing, so this checks the selection a project starts
                      // with, in the byte form the package stores.
                      EXPECT_EQ(Text(x, PackageTexts::kEffectSelection), AllEffects());
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

// One copied setting at a time, through the trailer's bytes: each reaches its
// own field and no other.
TEST(TrailerSettings, EachCopiedSettingReachesOnlyItsOwnField) {
  const auto links = CopiedFromProjectLinks<ProjectRecord, PackageTrailer>();
  for (size_t marked = 0; marked < testing::RowCount(links); ++marked) {
    // A fresh project for each row keeps marks from piling up. With a single mark present, two
    // swapped flags show up even though they share the same pair of values.
    ProjectRecord project;
    testing::MarkRow(links, marked, project);
    const PackageTrailer trailer = PackageTrailer::Decode(TrailerSettings(project).Encode());
    testing::ExpectOnlyRowMarked(links, marked, trailer);
  }
}

}  // namespace
}  // namespace gd

namespace gd {
namespace {

// One item setting at a time: the entry takes it into its own field and no other.
TEST(ItemEntrySettings, EachSettingReachesOnlyItsOwnEntryField) {
  const auto links = ItemEntryLinks<ItemSetting, ItemEntry>();
  for (size_t marked = 0; marked < testing::RowCount(links); ++marked) {
    BuildItem item{"C:\\a.jpg", ItemSetting{}};
    // Some item settings do not start at zero, for example labelAntialias at 1 and imageDuration
    // at -1. Clearing comes before marking, so that no starting value passes for a mark and the
    // mark itself is not wiped.
    testing::ClearRows(links, item.settings);
    testing::MarkRow(links, marked, item.settings);
    testing::ExpectOnlyRowMarked(links, marked, ItemEntry::Decode(EntryFor(item, 0, 0).Encode()));
  }
}

// The label the builder's preview draws from an item's settings is the one the
// screensaver draws from the entry the build writes for it.
TEST(ItemEntrySettings, PreviewAndScreensaverDrawTheSameLabel) {
  // Mostly distinct values, so that two mixed-up fields differ in the comparison. The spacing of
  // -1 also checks that a negative number survives the entry's bytes.
  ItemSetting s;
  s.labelText = "Harbour at dusk";
  s.labelFontColor = 0x00C0FF;
  s.labelBackgroundColor = 0x202020;
  s.labelFontName = "Georgia";
  s.labelFontSize = 28;
  s.labelFontStyle = 3;
  s.labelPosition = 5;
  s.labelSpacingX = 12;
  s.labelSpacingY = -1;
  s.labelTransparent = 0;
  s.labelAntialias = 1;
  s.labelShadow = 0;
  // Going through Encode and Decode, rather than using the entry directly, brings in whatever the
  // stored form could cut short or change.
  const ItemEntry written = ItemEntry::Decode(EntryFor(BuildItem{"C:\\a.jpg", s}, 0, 0).Encode());
  const LabelStyle shown = LabelStyleOf(s, 120), played = LabelStyleOf(written, 120);
  // std::tie compares exactly the fields named, in matching order on both sides. A field added to
  // LabelStyle goes unchecked until it is added to both lists.
  EXPECT_EQ(std::tie(shown.text, shown.text_color, shown.back_color, shown.font_name, shown.font_size, shown.font_style,
                     shown.position, shown.spacing_x, shown.spacing_y, shown.transparent, shown.antialias, shown.shadow,
                     shown.dpi),
            std::tie(played.text, played.text_color, played.back_color, played.font_name, played.font_size,
                     played.font_style, played.position, played.spacing_x, played.spacing_y, played.transparent,
                     played.antialias, played.shadow, played.dpi));
  // Equality alone would also hold if both sides lost a setting in the same way, so a few results
  // are checked against the values set above: 0 becomes false and 1 becomes true.
  EXPECT_EQ(shown.font_name, "Georgia");
  EXPECT_FALSE(shown.transparent);
  EXPECT_TRUE(shown.antialias);
}

}  // namespace
}  // namespace gd
