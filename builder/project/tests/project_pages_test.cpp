// Gathering the pages into a record and scattering a record back.
#include "builder/project/project_pages.h"

#include <gtest/gtest.h>

#include "builder/project/effect_selection.h"
#include "builder/project/project_file.h"
#include "package/records.h"

namespace gd {
namespace {

// The literal is split because the a after \xE7 is a hex digit and would be taken into the escape.
const std::vector<std::string> kInstalled = {"Default (English)", "Deutsch", "Fran\xE7" "ais"};

// Defaults live in two places, the pages and the record; this ties them together, so a change to
// one needs the same in the other.
TEST(Gather, ANewProjectGathersTheNewProjectRecord) {
  EXPECT_EQ(Gather(ProjectPages::NewProject()), ProjectRecord::NewProject());
}

// edited carries members that Gather does not pass on: UseLogo, LogoTransparentColor and License
// come out as zero values even though they are set here.
TEST(Gather, LeavesSettingsNoPageEditsAtZero) {
  ProjectPages pages = ProjectPages::NewProject();
  pages.edited.UseLogo = true;
  pages.edited.LogoTransparentColor = 7;
  pages.edited.License = "x";
  pages.edited.InstallSubDir = "Sub";  // held since opening: gathered
  const auto p = Gather(pages);
  EXPECT_FALSE(p.UseLogo);
  EXPECT_EQ(p.LogoTransparentColor, 0u);
  EXPECT_EQ(p.License, "");
  EXPECT_EQ(p.InstallSubDir, "Sub");
}

TEST(Gather, CodesFromTheRadiosAndSpinEdits) {
  ProjectPages pages = ProjectPages::NewProject();
  pages.size = SizeChoice::kKeepSize;
  pages.position = PositionChoice::kRandom;
  // One code carries both radios: keep size with random gives 3. Stretch gives 1 whatever the
  // position radio still holds.
  EXPECT_EQ(Gather(pages).StretchMode, 3);
  pages.size = SizeChoice::kStretch;  // the disabled random radio does not count
  EXPECT_EQ(Gather(pages).StretchMode, 1);

  pages.order = std::nullopt;
  EXPECT_EQ(Gather(pages).Order, -1);
  pages.order = OrderChoice::kShuffle;
  EXPECT_EQ(Gather(pages).Order, 2);

  // Halves round to the even neighbour: 7.5 and 8.5 both give 8, where rounding up would make the
  // second one 9.
  for (const auto& [value, seconds] : std::vector<std::pair<double, int32_t>>{{7.4, 7}, {7.5, 8}, {8.5, 8}}) {
    pages.seconds = value;
    EXPECT_EQ(Gather(pages).Seconds, seconds) << value;
  }
  pages.effects = std::string("\x01\x0A", 2);
  EXPECT_EQ(Gather(pages).Effect, "010A");
}

TEST(Gather, ItemsFollowTheMediaListLineForLine) {
  ProjectPages pages = ProjectPages::NewProject();
  pages.media = {"C:\\a.jpg", "C:\\b.gif"};
  // items runs parallel to media, entry i holding the settings for line i, so both need the same
  // length.
  pages.items.resize(2);
  pages.items[1].LabelShadow = -1;  // not set: written as true
  pages.items[1].LabelAntialias = 0;
  pages.items[1].TransitionEffects = std::string("\x03\x04", 2);
  pages.items[1].UseTransitions = 1;
  pages.music = {"m.mp3"};
  const auto p = Gather(pages);
  EXPECT_EQ(p.Files, "C:\\a.jpg\r\nC:\\b.gif\r\n");
  EXPECT_EQ(p.Mdfile, "m.mp3\r\n");
  ASSERT_EQ(p.MediaItems.size(), 2u);
  EXPECT_EQ(p.MediaItems[1].FilePath, "C:\\b.gif");
  EXPECT_TRUE(p.MediaItems[1].LabelShadow);
  EXPECT_FALSE(p.MediaItems[1].LabelAntialias);
  EXPECT_TRUE(p.MediaItems[1].UseTransitions);
  EXPECT_EQ(p.MediaItems[1].TransitionEffects, "0304");
  EXPECT_EQ(p.MediaItems[1].StretchMode, 0);
  EXPECT_EQ(p.MediaItems[0].ImageDuration, -1);
}

// The path is passed beside the settings, and ToMemoryForm returns the settings alone. Values such
// as LabelTransparent 0, where a new item has 1, make a member skipped on the way break the
// equality.
TEST(ItemForms, EverySettingSurvivesTheFileForm) {
  ItemSetting s;
  s.LabelPosition = 6;
  s.LabelFontColor = 0x123456;
  s.LabelSpacingX = -2000;
  s.LabelSpacingY = 2000;
  s.LabelBackgroundColor = kNoColor;
  s.LabelFontName = "Verdana";
  s.LabelFontStyle = kBold | kStrikeOut;
  s.LabelFontSize = 31;
  s.LabelText = "two\r\nlines";
  s.LabelTransparent = 0;
  s.LabelAntialias = 0;
  s.LabelShadow = 0;
  s.ImageDuration = 600;
  s.Position = s.VideoPosition = s.FlashPosition = 3;
  s.ImageMask = "m.png";
  s.ImageSound = "s.wav";
  s.ImageEffect = kMirror | kGreyscale;
  s.UseTransitions = 1;
  s.TransitionEffects = std::string("\x78\x01", 2);
  s.TransitionSpeed = 10;
  const ProjectItem item = ToFileForm(s, "f.jpg");
  EXPECT_EQ(item.FilePath, "f.jpg");
  EXPECT_EQ(item.TransitionEffects, "7801");
  EXPECT_EQ(ToMemoryForm(item), s);
}

// The whole way is covered: pages to record, record to text, and back again. back starts as a new
// project, so its changed values have to come from the text.
TEST(Scatter, GatheredPagesComeBackThroughTheFile) {
  ProjectPages pages = ProjectPages::NewProject();
  pages.media = {"C:\\Pics\\a b.jpg", "D:\\\xE9t\xE9.png"};
  pages.items.resize(2);
  pages.items[0].LabelText = "Hello\r\nWorld";
  pages.items[0].LabelTransparent = 0;
  pages.items[0].TransitionEffects = std::string("\x01\x78", 2);
  pages.items[1].Position = pages.items[1].VideoPosition = pages.items[1].FlashPosition = 5;
  pages.music = {"a.mp3", "b.wav"};
  pages.size = SizeChoice::kResizeIfTooBig;
  pages.position = PositionChoice::kRandom;
  pages.order = OrderChoice::kRandom;
  pages.seconds = 12;
  pages.effectSpeed = 9;
  pages.effects = std::string("\x02\x05", 2);
  pages.gradientNum = 8;
  pages.edited.SSText = "Me\r\n(c) 2024 &amp;";
  pages.edited.ExitESC = true;
  pages.edited.SelectedLanguage = "Deutsch";
  pages.edited.InstallDir = std::string(kInstallDirProgramFiles);

  const auto read = ReadProjectText(WriteProjectText(Gather(pages)));
  ASSERT_TRUE(read.project);
  ProjectPages back = ProjectPages::NewProject();
  ASSERT_TRUE(Scatter(*read.project, kInstalled, back));
  EXPECT_EQ(Gather(back), Gather(pages));
  EXPECT_EQ(back.items, pages.items);
  EXPECT_EQ(back.size, SizeChoice::kResizeIfTooBig);
  EXPECT_EQ(back.position, PositionChoice::kRandom);
}

// Scatter treats a bad value as the page's control would: seconds and speed go to the nearest
// limit, 61 to 60 and -4 to 1, while a gradient number outside its range falls back to 1 and a
// radio code without a meaning changes nothing.
TEST(Scatter, OutOfRangeValuesFollowTheControls) {
  struct Case {
    const char* why;
    void (*set)(ProjectRecord&);
    void (*check)(const ProjectPages&);
  };
  // In the last case 00790305 splits into the bytes 0, 121, 3 and 5; the first two lie outside the
  // effects 1 to 120 and are dropped.
  const Case cases[] = {
      {"gradient 0 becomes 1", [](auto& p) { p.GradientNum = 0; }, [](const auto& s) { EXPECT_EQ(s.gradientNum, 1); }},
      {"gradient 9 becomes 1", [](auto& p) { p.GradientNum = 9; }, [](const auto& s) { EXPECT_EQ(s.gradientNum, 1); }},
      {"seconds held to 1", [](auto& p) { p.Seconds = 0; }, [](const auto& s) { EXPECT_EQ(s.seconds, 1); }},
      {"seconds held to 60", [](auto& p) { p.Seconds = 61; }, [](const auto& s) { EXPECT_EQ(s.seconds, 60); }},
      {"speed held to 1", [](auto& p) { p.EffectSpeed = -4; }, [](const auto& s) { EXPECT_EQ(s.effectSpeed, 1); }},
      {"speed held to 10", [](auto& p) { p.EffectSpeed = 11; }, [](const auto& s) { EXPECT_EQ(s.effectSpeed, 10); }},
      {"odd order leaves the radios", [](auto& p) { p.Order = 3; },
       [](const auto& s) { EXPECT_EQ(s.order, OrderChoice::kShuffle); }},
      {"order 0 selects sequential", [](auto& p) { p.Order = 0; },
       [](const auto& s) { EXPECT_EQ(s.order, OrderChoice::kSequential); }},
      {"odd stretch mode leaves both radios", [](auto& p) { p.StretchMode = 6; },
       [](const auto& s) {
         EXPECT_EQ(s.size, SizeChoice::kKeepSize);
         EXPECT_EQ(s.position, PositionChoice::kRandom);
       }},
      {"stretch leaves the position radio", [](auto& p) { p.StretchMode = 1; },
       [](const auto& s) {
         // Code 1 speaks only for the size, so the random position set before the call remains.
         EXPECT_EQ(s.size, SizeChoice::kStretch);
         EXPECT_EQ(s.position, PositionChoice::kRandom);
       }},
      {"code 4 selects centre", [](auto& p) { p.StretchMode = 4; },
       [](const auto& s) {
         EXPECT_EQ(s.size, SizeChoice::kResizeIfTooBig);
         EXPECT_EQ(s.position, PositionChoice::kCenter);
       }},
      {"language takes the installed letter case", [](auto& p) { p.SelectedLanguage = "deutsch"; },
       [](const auto& s) { EXPECT_EQ(s.edited.SelectedLanguage, "Deutsch"); }},
      {"a language that is not installed becomes the default", [](auto& p) { p.SelectedLanguage = "Klingon"; },
       [](const auto& s) { EXPECT_EQ(s.edited.SelectedLanguage, "Default (English)"); }},
      {"unknown effect numbers are not checked", [](auto& p) { p.Effect = "00790305"; },
       [](const auto& s) { EXPECT_EQ(s.effects, std::string("\x03\x05", 2)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    ProjectPages pages = ProjectPages::NewProject();
    // These starting choices differ from the ones the codes select, so a radio that was set can be
    // told from one left alone.
    pages.order = OrderChoice::kShuffle;
    pages.size = SizeChoice::kKeepSize;
    pages.position = PositionChoice::kRandom;
    auto p = ProjectRecord::NewProject();
    c.set(p);
    ASSERT_TRUE(Scatter(p, kInstalled, pages));
    c.check(pages);
  }
}

TEST(Scatter, AFileWithoutGradientNumOpensWithTheFirstPicture) {
  std::string text = WriteProjectText(ProjectRecord::NewProject());
  const std::string element = "  <GradientNum>1</GradientNum>\r\n";
  // If the writer's form of this line changed, find would give npos and erase would throw, so the
  // test cannot pass on an untouched text.
  text.erase(text.find(element), element.size());
  const auto read = ReadProjectText(text);
  ASSERT_TRUE(read.project);
  ProjectPages pages = ProjectPages::NewProject();
  // Starting from 5 shows that the missing element, read as 0, is turned into 1 and does not just
  // leave the page alone.
  pages.gradientNum = 5;
  ASSERT_TRUE(Scatter(*read.project, kInstalled, pages));
  EXPECT_EQ(pages.gradientNum, 1);
}

// A false result does not mean the pages are untouched: media already has three lines, the one
// item read is in place and the others hold new-item values, while the music is still to come. A
// caller that needs the old pages must keep a copy.
TEST(Scatter, FewerItemsThanLinesFailsAfterSettingTheList) {
  auto p = ProjectRecord::NewProject();
  p.Files = "a\r\nb\r\nc\r\n";
  p.MediaItems.resize(1);
  p.MediaItems[0].FilePath = "a";
  p.MediaItems[0].LabelPosition = 4;
  p.Mdfile = "m\r\n";
  ProjectPages pages = ProjectPages::NewProject();
  EXPECT_FALSE(Scatter(p, kInstalled, pages));
  EXPECT_EQ(pages.media, (std::vector<std::string>{"a", "b", "c"}));
  ASSERT_EQ(pages.items.size(), 3u);
  EXPECT_EQ(pages.items[0].LabelPosition, 4);
  EXPECT_EQ(pages.items[1], ItemSetting{});
  EXPECT_TRUE(pages.music.empty());  // set after the items: not reached
}

// Position in the list is not enough; the item's FilePath must equal the line byte for byte. A
// mismatch costs only that item its settings, and Scatter still succeeds.
TEST(Scatter, AnItemWrittenForAnotherFileIsNotTaken) {
  auto p = ProjectRecord::NewProject();
  p.Files = "C:\\a.jpg\r\nC:\\b.jpg\r\n";
  p.MediaItems.resize(2);
  p.MediaItems[0].FilePath = "c:\\a.jpg";  // the comparison heeds letter case
  p.MediaItems[0].LabelPosition = 3;
  p.MediaItems[1].FilePath = "C:\\b.jpg";
  p.MediaItems[1].LabelPosition = 2;
  ProjectPages pages = ProjectPages::NewProject();
  ASSERT_TRUE(Scatter(p, kInstalled, pages));
  EXPECT_EQ(pages.items[0], ItemSetting{});
  EXPECT_EQ(pages.items[1].LabelPosition, 2);
}

// These defaults are also what Scatter gives a line whose item is missing or names another file.
TEST(Scatter, ANewItemHasTheNewItemValues) {
  const ItemSetting s;
  EXPECT_EQ(s.LabelPosition, -1);
  EXPECT_EQ(s.LabelFontColor, 0xFFFFFF);
  EXPECT_EQ(s.LabelSpacingX, 50);
  EXPECT_EQ(s.LabelSpacingY, 50);
  EXPECT_EQ(s.LabelFontStyle, -1);
  EXPECT_EQ(s.LabelFontSize, -1);
  EXPECT_EQ(s.LabelTransparent, 1);
  EXPECT_EQ(s.ImageDuration, -1);
  EXPECT_EQ(s.Position, -1);
  EXPECT_EQ(s.TransitionSpeed, -1);
}

// CR LF counts as one break and a lone CR or LF as one each. A break at the very end adds no empty
// line, so splitting undoes JoinLines here, but an empty line in the middle is kept.
TEST(Lines, SplitAtEveryKindOfLineBreak) {
  EXPECT_TRUE(SplitLines("").empty());
  EXPECT_EQ(SplitLines("a\r\nb\r\n"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(SplitLines("a\rb\nc"), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(SplitLines("a\r\n\r\nb"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(JoinLines({"a", "b"}), "a\r\nb\r\n");
}

TEST(PageRules, TitleExitConditionsAndDuration) {
  EXPECT_EQ(TitleWithAllowedCharacters("a:b?c"), "a_b_c");
  EXPECT_EQ(TitleWithAllowedCharacters("\"*/:<>?\\|ok \xE9"), "_________ok \xE9");

  auto s = ProjectRecord::NewProject();
  s.ExitMouseMove = s.ExitMouseButton = false;
  s.ExitKeyboard = false;  // the user clears the last one set
  // The member pointer names the condition just cleared. With no other condition left it is set
  // again; once ExitESC is on, the clearing stands.
  KeepOneExitCondition(s, &ProjectRecord::ExitKeyboard);
  EXPECT_TRUE(s.ExitKeyboard);
  s.ExitESC = true;
  s.ExitKeyboard = false;
  KeepOneExitCondition(s, &ProjectRecord::ExitKeyboard);
  EXPECT_FALSE(s.ExitKeyboard);

  // A duration equal to the second argument is stored as -1, the new-item value; 0 is kept as a
  // duration in its own right.
  EXPECT_EQ(ItemDuration(5, 5), -1);
  EXPECT_EQ(ItemDuration(6, 5), 6);
  EXPECT_EQ(ItemDuration(0, 5), 0);
}

}  // namespace
}  // namespace gd
