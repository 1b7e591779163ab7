// Gathering the pages into a record and scattering a record back.
#include "builder/project/project_pages.h"

#include <gtest/gtest.h>

#include "builder/project/effect_selection.h"
#include "builder/project/project_file.h"
#include "package/records.h"
#include "package/tests/setting_marks.h"

namespace gd {
namespace {

// The literal is split after \xE7 because "a" is a hexadecimal digit too and would otherwise be
// read as part of the escape.
const std::vector<std::string> kInstalled = {"Default (English)", "Deutsch", "Fran\xE7" "ais"};

// The defaults of a new project are held twice, in the pages and in the record. Changing one
// without the other fails here.
TEST(Gather, ANewProjectGathersTheNewProjectRecord) {
  EXPECT_EQ(Gather(ProjectPages::NewProject()), ProjectRecord::NewProject());
}

TEST(Gather, LeavesSettingsNoPageEditsAtZero) {
  ProjectPages pages = ProjectPages::NewProject();
  // These members hold values other than zero, so the zeros expected below can come only from
  // Gather ignoring them.
  pages.edited.useLogo = true;
  pages.edited.logoTransparentColor = 7;
  pages.edited.license = "x";
  pages.edited.installSubDir = "Sub";  // held since opening: gathered
  const auto p = Gather(pages);
  EXPECT_FALSE(p.useLogo);
  EXPECT_EQ(p.logoTransparentColor, 0u);
  EXPECT_EQ(p.license, "");
  EXPECT_EQ(p.installSubDir, "Sub");
}

TEST(Gather, CodesFromTheRadiosAndSpinEdits) {
  ProjectPages pages = ProjectPages::NewProject();
  pages.size = SizeChoice::kKeepSize;
  // Size and position share one code: keeping the size with a random position gives 3.
  pages.position = PositionChoice::kRandom;
  EXPECT_EQ(Gather(pages).stretchMode, 3);
  // The position is still kRandom here, yet stretching gives plain 1, so the size choice decides
  // first.
  pages.size = SizeChoice::kStretch;  // the disabled random radio does not count
  EXPECT_EQ(Gather(pages).stretchMode, 1);

  // No radio chosen is a state of its own and is gathered as -1, not as the first choice.
  pages.order = std::nullopt;
  EXPECT_EQ(Gather(pages).order, -1);
  pages.order = OrderChoice::kShuffle;
  EXPECT_EQ(Gather(pages).order, 2);

  // Seconds are rounded to the nearest whole number, with halves going to the even neighbour: 7.5
  // gives 8, and 8.5 gives 8 as well, not 9.
  for (const auto& [value, seconds] : std::vector<std::pair<double, int32_t>>{{7.4, 7}, {7.5, 8}, {8.5, 8}}) {
    pages.seconds = value;
    EXPECT_EQ(Gather(pages).seconds, seconds) << value;
  }
  pages.effects = std::string("\x01\x0A", 2);
  EXPECT_EQ(Gather(pages).effectSelection, "010A");
}

TEST(Gather, ItemsFollowTheMediaListLineForLine) {
  ProjectPages pages = ProjectPages::NewProject();
  pages.media = {"C:\\a.jpg", "C:\\b.gif"};
  // Items run parallel to the media lines: items[1] belongs to media[1], so both lists need the
  // same length.
  pages.items.resize(2);
  pages.items[1].labelShadow = -1;  // not set: written as true
  pages.items[1].labelAntialias = 0;
  pages.items[1].transitionEffects = std::string("\x03\x04", 2);
  pages.items[1].useTransitions = 1;
  pages.music = {"m.mp3"};
  const auto p = Gather(pages);
  // The last line ends with a line break too, so the text has as many breaks as the list has
  // entries.
  EXPECT_EQ(p.mediaFiles, "C:\\a.jpg\r\nC:\\b.gif\r\n");
  EXPECT_EQ(p.musicFiles, "m.mp3\r\n");
  ASSERT_EQ(p.mediaItems.size(), 2u);
  // The path comes from the media line with the same index; the item setting is not given one.
  EXPECT_EQ(p.mediaItems[1].filePath, "C:\\b.gif");
  EXPECT_TRUE(p.mediaItems[1].labelShadow);
  EXPECT_FALSE(p.mediaItems[1].labelAntialias);
  EXPECT_TRUE(p.mediaItems[1].useTransitions);
  EXPECT_EQ(p.mediaItems[1].transitionEffects, "0304");
  EXPECT_EQ(p.mediaItems[1].stretchMode, 0);
  // A number that is not set keeps its -1 in the record, unlike the flag above, which has no third
  // state there and turns true.
  EXPECT_EQ(p.mediaItems[0].imageDuration, -1);
}

TEST(ItemForms, EverySettingSurvivesTheFileForm) {
  // The values differ from those of a new item wherever the new value is pinned in
  // ANewItemHasTheNewItemValues, so a setting that was dropped and left at its default would show.
  ItemSetting s;
  s.labelPosition = 6;
  s.labelFontColor = 0x123456;
  s.labelSpacingX = -2000;
  s.labelSpacingY = 2000;
  s.labelBackgroundColor = kNoColor;
  s.labelFontName = "Verdana";
  s.labelFontStyle = kBold | kStrikeOut;
  s.labelFontSize = 31;
  s.labelText = "two\r\nlines";
  // Flags are given as 0 or 1 here. A -1 would be written as true and could not be told from 1 on
  // the way back.
  s.labelTransparent = 0;
  s.labelAntialias = 0;
  s.labelShadow = 0;
  s.imageDuration = 600;
  s.position = s.videoPosition = s.flashPosition = 3;
  s.imageMask = "m.png";
  s.imageSound = "s.wav";
  s.imageEffect = kMirror | kGreyscale;
  s.useTransitions = 1;
  // The higher number comes first on purpose: the result "7801" shows that the order of the
  // effects is kept and not sorted.
  s.transitionEffects = std::string("\x78\x01", 2);
  s.transitionSpeed = 10;
  const ProjectItem item = ToFileForm(s, "f.jpg");
  EXPECT_EQ(item.filePath, "f.jpg");
  EXPECT_EQ(item.transitionEffects, "7801");
  EXPECT_EQ(ToMemoryForm(item), s);
}

// One item setting at a time, in each direction: it reaches its own member
// of the other form and no other.
TEST(ItemForms, EachSharedSettingReachesOnlyItsOwnMember) {
  // The same link table is built once for each direction, with source and target swapped. The loop
  // below uses one index for both, so row n has to exist in each of them.
  const auto toFile = ProjectItemLinks<ItemSetting, ProjectItem>();
  const auto toMemory = ProjectItemLinks<ProjectItem, ItemSetting>();
  for (size_t marked = 0; marked < testing::RowCount(toFile); ++marked) {
    ItemSetting setting;
    // A new ItemSetting starts with values such as -1 and 50, which could pass for marks. Clearing
    // the linked members first leaves the marked one as the only one that stands out.
    testing::ClearRows(toFile, setting);
    testing::MarkRow(toFile, marked, setting);
    testing::ExpectOnlyRowMarked(toFile, marked, ToFileForm(setting, "f.jpg"));

    ProjectItem item;
    testing::MarkRow(toMemory, marked, item);
    testing::ExpectOnlyRowMarked(toMemory, marked, ToMemoryForm(item));
  }
}

TEST(Scatter, GatheredPagesComeBackThroughTheFile) {
  ProjectPages pages = ProjectPages::NewProject();
  // The blank, the colon, the backslashes and the bytes above 127 take the paths through the
  // escaping and back.
  pages.media = {"C:\\Pics\\a b.jpg", "D:\\\xE9t\xE9.png"};
  pages.items.resize(2);
  pages.items[0].labelText = "Hello\r\nWorld";
  pages.items[0].labelTransparent = 0;
  pages.items[0].transitionEffects = std::string("\x01\x78", 2);
  pages.items[1].position = pages.items[1].videoPosition = pages.items[1].flashPosition = 5;
  pages.music = {"a.mp3", "b.wav"};
  pages.size = SizeChoice::kResizeIfTooBig;
  pages.position = PositionChoice::kRandom;
  pages.order = OrderChoice::kRandom;
  pages.seconds = 12;
  pages.effectSpeed = 9;
  pages.effects = std::string("\x02\x05", 2);
  pages.gradientNum = 8;
  pages.edited.authorText = "Me\r\n(c) 2024 &amp;";
  pages.edited.exitOnEscape = true;
  pages.edited.language = "Deutsch";
  pages.edited.installDir = std::string(kInstallDirProgramFiles);

  // The full round trip: pages to record, record to text, text to record, and then a scatter into
  // fresh pages, so nothing can survive by having stayed in the old ones.
  const auto read = ReadProjectText(WriteProjectText(Gather(pages)));
  ASSERT_TRUE(read.project);
  ProjectPages back = ProjectPages::NewProject();
  ASSERT_TRUE(Scatter(*read.project, kInstalled, back));
  // Equal records alone would not reveal a setting that Gather itself ignores or merges, so the
  // items and both radio groups are also compared directly.
  EXPECT_EQ(Gather(back), Gather(pages));
  EXPECT_EQ(back.items, pages.items);
  EXPECT_EQ(back.size, SizeChoice::kResizeIfTooBig);
  EXPECT_EQ(back.position, PositionChoice::kRandom);
}

TEST(Scatter, OutOfRangeValuesFollowTheControls) {
  struct Case {
    const char* why;
    // Plain function pointers suffice because the lambdas capture nothing. Each one changes a
    // single member of a new project's record.
    void (*set)(ProjectRecord&);
    void (*check)(const ProjectPages&);
  };
  // Two rules for numbers out of range: seconds and speed move to the nearest end, so 61 becomes
  // 60, while a gradient number falls back to 1 from either side, so 9 becomes 1 and not 8. In the
  // effect text "00790305" the bytes 0x00 and 0x79 are dropped and 0x03 and 0x05 stay.
  const Case cases[] = {
      {"gradient 0 becomes 1", [](auto& p) { p.gradientNumber = 0; }, [](const auto& s) { EXPECT_EQ(s.gradientNum, 1); }},
      {"gradient 9 becomes 1", [](auto& p) { p.gradientNumber = 9; }, [](const auto& s) { EXPECT_EQ(s.gradientNum, 1); }},
      {"seconds held to 1", [](auto& p) { p.seconds = 0; }, [](const auto& s) { EXPECT_EQ(s.seconds, 1); }},
      {"seconds held to 60", [](auto& p) { p.seconds = 61; }, [](const auto& s) { EXPECT_EQ(s.seconds, 60); }},
      {"speed held to 1", [](auto& p) { p.effectSpeed = -4; }, [](const auto& s) { EXPECT_EQ(s.effectSpeed, 1); }},
      {"speed held to 10", [](auto& p) { p.effectSpeed = 11; }, [](const auto& s) { EXPECT_EQ(s.effectSpeed, 10); }},
      {"odd order leaves the radios", [](auto& p) { p.order = 3; },
       [](const auto& s) { EXPECT_EQ(s.order, OrderChoice::kShuffle); }},
      {"order 0 selects sequential", [](auto& p) { p.order = 0; },
       [](const auto& s) { EXPECT_EQ(s.order, OrderChoice::kSequential); }},
      {"odd stretch mode leaves both radios", [](auto& p) { p.stretchMode = 6; },
       [](const auto& s) {
         // 6 is not a known code, so both radios keep what the loop below put there before
         // scattering.
         EXPECT_EQ(s.size, SizeChoice::kKeepSize);
         EXPECT_EQ(s.position, PositionChoice::kRandom);
       }},
      {"stretch leaves the position radio", [](auto& p) { p.stretchMode = 1; },
       [](const auto& s) {
         // Code 1 says nothing about the position, so that radio keeps its earlier choice.
         EXPECT_EQ(s.size, SizeChoice::kStretch);
         EXPECT_EQ(s.position, PositionChoice::kRandom);
       }},
      {"code 4 selects centre", [](auto& p) { p.stretchMode = 4; },
       [](const auto& s) {
         EXPECT_EQ(s.size, SizeChoice::kResizeIfTooBig);
         EXPECT_EQ(s.position, PositionChoice::kCenter);
       }},
      {"language takes the installed letter case", [](auto& p) { p.language = "deutsch"; },
       [](const auto& s) { EXPECT_EQ(s.edited.language, "Deutsch"); }},
      {"a language that is not installed becomes the default", [](auto& p) { p.language = "Klingon"; },
       [](const auto& s) { EXPECT_EQ(s.edited.language, "Default (English)"); }},
      {"unknown effect numbers are not checked", [](auto& p) { p.effectSelection = "00790305"; },
       [](const auto& s) { EXPECT_EQ(s.effects, std::string("\x03\x05", 2)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    ProjectPages pages = ProjectPages::NewProject();
    // The pages start from these known choices so that a radio left alone can be told from one
    // that was set; the cases that leave radios alone expect exactly these values.
    pages.order = OrderChoice::kShuffle;
    pages.size = SizeChoice::kKeepSize;
    pages.position = PositionChoice::kRandom;
    auto p = ProjectRecord::NewProject();
    c.set(p);
    // An odd value is no failure: Scatter corrects or skips it and still returns true.
    ASSERT_TRUE(Scatter(p, kInstalled, pages));
    c.check(pages);
  }
}

TEST(Scatter, AFileWithoutGradientNumOpensWithTheFirstPicture) {
  std::string text = WriteProjectText(ProjectRecord::NewProject());
  const std::string element = "  <GradientNum>1</GradientNum>\r\n";
  // If a new project stopped writing this exact line, find would return npos and erase would
  // throw, so the test cannot go on with the element still in place.
  text.erase(text.find(element), element.size());
  const auto read = ReadProjectText(text);
  ASSERT_TRUE(read.project);
  ProjectPages pages = ProjectPages::NewProject();
  // Starting from 5 shows that the missing element sets the picture to 1 and does not leave the
  // earlier choice standing.
  pages.gradientNum = 5;
  ASSERT_TRUE(Scatter(*read.project, kInstalled, pages));
  EXPECT_EQ(pages.gradientNum, 1);
}

TEST(Scatter, FewerItemsThanLinesFailsAfterSettingTheList) {
  auto p = ProjectRecord::NewProject();
  // Three lines against one item: Scatter takes the first item, finds none for the second line and
  // returns false, keeping what it has set so far.
  p.mediaFiles = "a\r\nb\r\nc\r\n";
  p.mediaItems.resize(1);
  p.mediaItems[0].filePath = "a";
  p.mediaItems[0].labelPosition = 4;
  p.musicFiles = "m\r\n";
  ProjectPages pages = ProjectPages::NewProject();
  EXPECT_FALSE(Scatter(p, kInstalled, pages));
  EXPECT_EQ(pages.media, (std::vector<std::string>{"a", "b", "c"}));
  // The item list gets its length from the media lines, not from the items in the record, and
  // lines without an item hold new-item values.
  ASSERT_EQ(pages.items.size(), 3u);
  EXPECT_EQ(pages.items[0].labelPosition, 4);
  EXPECT_EQ(pages.items[1], ItemSetting{});
  EXPECT_TRUE(pages.music.empty());  // set after the items: not reached
}

TEST(Scatter, AnItemWrittenForAnotherFileIsNotTaken) {
  auto p = ProjectRecord::NewProject();
  p.mediaFiles = "C:\\a.jpg\r\nC:\\b.jpg\r\n";
  p.mediaItems.resize(2);
  p.mediaItems[0].filePath = "c:\\a.jpg";  // the comparison heeds letter case
  p.mediaItems[0].labelPosition = 3;
  p.mediaItems[1].filePath = "C:\\b.jpg";
  p.mediaItems[1].labelPosition = 2;
  ProjectPages pages = ProjectPages::NewProject();
  ASSERT_TRUE(Scatter(p, kInstalled, pages));
  // A path that does not match costs only that item its settings. Scatter goes on with the next
  // line and still succeeds, unlike when an item is missing.
  EXPECT_EQ(pages.items[0], ItemSetting{});
  EXPECT_EQ(pages.items[1].labelPosition, 2);
}

TEST(Scatter, ANewItemHasTheNewItemValues) {
  // These are the values a media line is left with when its item is missing or belongs to another
  // file, so changing one changes how such projects open.
  const ItemSetting s;
  EXPECT_EQ(s.labelPosition, -1);
  EXPECT_EQ(s.labelFontColor, 0xFFFFFF);
  EXPECT_EQ(s.labelSpacingX, 50);
  EXPECT_EQ(s.labelSpacingY, 50);
  EXPECT_EQ(s.labelFontStyle, -1);
  EXPECT_EQ(s.labelFontSize, -1);
  EXPECT_EQ(s.labelTransparent, 1);
  EXPECT_EQ(s.imageDuration, -1);
  EXPECT_EQ(s.position, -1);
  EXPECT_EQ(s.transitionSpeed, -1);
}

TEST(Lines, JoinedListsReadBackAsTheyWere) {
  EXPECT_EQ(JoinLines({"a", "b"}), "a\r\nb\r\n");
  // The final line break adds no empty entry at the end, while an empty line in the middle is kept
  // as an entry of its own.
  EXPECT_EQ(LinesOf(JoinLines({"C:\\a b.jpg", "", "d.png"})), (std::vector<std::string>{"C:\\a b.jpg", "", "d.png"}));
  EXPECT_EQ(JoinLines({}), "");
}

TEST(PageRules, TitleExitConditionsAndDuration) {
  EXPECT_EQ(TitleWithAllowedCharacters("a:b?c"), "a_b_c");
  // Nine forbidden characters give nine underscores, one for one, so the length stays the same.
  // The blank and the byte above 127 pass unchanged.
  EXPECT_EQ(TitleWithAllowedCharacters("\"*/:<>?\\|ok \xE9"), "_________ok \xE9");

  auto s = ProjectRecord::NewProject();
  s.exitOnMouseMove = s.exitOnMouseButton = false;
  s.exitOnKeyboard = false;  // the user clears the last one set
  // The second argument names the condition just changed. With none left set, that one is switched
  // back on.
  KeepOneExitCondition(s, &ProjectRecord::exitOnKeyboard);
  EXPECT_TRUE(s.exitOnKeyboard);
  s.exitOnEscape = true;
  s.exitOnKeyboard = false;
  // Escape is still set this time, so the keyboard condition may stay off.
  KeepOneExitCondition(s, &ProjectRecord::exitOnKeyboard);
  EXPECT_FALSE(s.exitOnKeyboard);

  // A first value equal to the second gives -1, the "not set" value of imageDuration. A different
  // one is returned as it is, and 0 is not treated as unset.
  EXPECT_EQ(ItemDuration(5, 5), -1);
  EXPECT_EQ(ItemDuration(6, 5), 6);
  EXPECT_EQ(ItemDuration(0, 5), 0);
}

}  // namespace
}  // namespace gd
