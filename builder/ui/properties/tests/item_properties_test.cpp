/*
 * Tests the rules behind the properties window without opening one. Project defaults and an item's
 * settings are turned into a form, the form is stored back, and the -1 values that mean "follow
 * the project" are checked in both directions. The helpers for number boxes, texts, tabs,
 * stepping, Apply To All and the working copy follow. Many tests walk a table and print the inputs
 * of the case that failed. Test values are picked to differ from the built-in ones, so that a
 * value taken from the wrong place shows.
 */
#include "builder/ui/properties/item_properties.h"

#include <gtest/gtest.h>

#include <optional>

#include <functional>
#include <set>
#include <vector>

namespace gd {
namespace {

// Each value differs from the one ItemDefaults starts with (5 seconds, resize, centre, speed 5),
// so a form that ignored its defaults would be noticed. The length given with the effects makes
// the string exactly two bytes.
ItemDefaults SomeDefaults() {
  ItemDefaults d;
  d.seconds = 8;
  d.size = SizeChoice::kKeepSize;
  d.position = PositionChoice::kRandom;
  d.effects = std::string("\x03\x07", 2);
  d.effectSpeed = 4;
  return d;
}

TEST(ItemDefaultsTest, ComeFromTheOptionsPage) {
  ProjectPages pages = ProjectPages::NewProject();
  pages.seconds = 12;
  pages.size = SizeChoice::kResizeIfTooBig;
  pages.position = PositionChoice::kRandom;
  pages.effects = "\x01\x02";
  pages.effectSpeed = 9;
  // None of the values set above is an initial value of ItemDefaults, so a setting that DefaultsOf
  // did not carry over would fail here.
  const ItemDefaults d = DefaultsOf(pages);
  EXPECT_EQ(d.seconds, 12);
  EXPECT_EQ(d.size, SizeChoice::kResizeIfTooBig);
  EXPECT_EQ(d.position, PositionChoice::kRandom);
  EXPECT_EQ(d.effects, "\x01\x02");
  EXPECT_EQ(d.effectSpeed, 9);
}

TEST(PropertiesFormTest, DefaultsAreTheWindowsAndTheOptionsPages) {
  // Two sources meet in the form: label, colours, spacing and font come from the initial values of
  // PropertiesForm, while seconds, size, position, effects and speed come from SomeDefaults. The
  // effects are filled in although ownEffects is off.
  const PropertiesForm f = DefaultForm(SomeDefaults());
  EXPECT_EQ(f.labelPosition, -1);
  EXPECT_EQ(f.fontColour, 0xFFFFFF);
  EXPECT_EQ(f.backgroundColour, 0);
  EXPECT_EQ(f.spacingX, 20);
  EXPECT_EQ(f.spacingY, 20);
  EXPECT_TRUE(f.transparent && f.antialias && f.shadow);
  EXPECT_EQ(f.labelText, "");
  EXPECT_EQ(f.fontName, "Tahoma");
  EXPECT_EQ(f.fontSize, 20);
  EXPECT_EQ(f.fontStyle, 0);
  EXPECT_EQ(f.seconds, 8);
  EXPECT_EQ(f.size, SizeChoice::kKeepSize);
  EXPECT_EQ(f.position, PositionChoice::kRandom);
  EXPECT_EQ(f.mask, "");
  EXPECT_EQ(f.sound, "");
  EXPECT_EQ(f.adjustments, 0);
  EXPECT_FALSE(f.ownEffects);
  EXPECT_EQ(f.effects, std::string("\x03\x07", 2));
  EXPECT_EQ(f.speed, 4);
}

// Each case changes one item field and says what the form then shows.
struct OverlayCase {
  // Printed when the case fails, as the lambdas themselves cannot be shown.
  const char* what;
  std::function<void(ItemSetting&)> set;
  // Gets a form that already holds a new item's values, so an empty body says that the setting
  // changes nothing on screen.
  std::function<void(PropertiesForm&)> expect;
};

TEST(PropertiesFormTest, TheItemIsLaidOverTheDefaultsByItsRules) {
  const ItemDefaults d = SomeDefaults();
  // A new item's values, with the spacing, flags and colours it has.
  PropertiesForm newItem = DefaultForm(d);
  // A new item brings its own spacing of 50, which replaces the form's 20, because a stored
  // spacing is shown whatever its value.
  newItem.spacingX = 50;
  newItem.spacingY = 50;
  // What -1 means depends on the field: for duration, flags, font size, font style and speed it
  // leaves the default, for spacing it is an ordinary number. Values a control cannot hold are
  // caught as well: label position 7 leaves none chosen, and a duration of 0 shows as 1. Effects
  // and speed are read only when useTransitions is set.
  const std::vector<OverlayCase> cases = {
      {"new item", [](ItemSetting&) {}, [](PropertiesForm&) {}},
      {"label position", [](ItemSetting& s) { s.labelPosition = 4; }, [](PropertiesForm& f) { f.labelPosition = 4; }},
      {"label position out of the list", [](ItemSetting& s) { s.labelPosition = 7; }, [](PropertiesForm&) {}},
      {"spacing -1 is shown as stored", [](ItemSetting& s) { s.labelSpacingX = -1; s.labelSpacingY = -1; },
       [](PropertiesForm& f) { f.spacingX = -1; f.spacingY = -1; }},
      {"spacing", [](ItemSetting& s) { s.labelSpacingX = -300; s.labelSpacingY = 7; },
       [](PropertiesForm& f) { f.spacingX = -300; f.spacingY = 7; }},
      {"flags 0", [](ItemSetting& s) { s.labelTransparent = 0; s.labelAntialias = 0; s.labelShadow = 0; },
       [](PropertiesForm& f) { f.transparent = f.antialias = f.shadow = false; }},
      {"flags -1 keep the checked default",
       [](ItemSetting& s) { s.labelTransparent = -1; s.labelAntialias = -1; s.labelShadow = -1; },
       [](PropertiesForm&) {}},
      {"duration -1 follows the project", [](ItemSetting& s) { s.imageDuration = -1; }, [](PropertiesForm&) {}},
      {"duration", [](ItemSetting& s) { s.imageDuration = 45; }, [](PropertiesForm& f) { f.seconds = 45; }},
      {"duration 0 shows the box's least", [](ItemSetting& s) { s.imageDuration = 0; },
       [](PropertiesForm& f) { f.seconds = 1; }},
      {"font size -1", [](ItemSetting& s) { s.labelFontSize = -1; }, [](PropertiesForm&) {}},
      {"font size", [](ItemSetting& s) { s.labelFontSize = 48; }, [](PropertiesForm& f) { f.fontSize = 48; }},
      {"colours", [](ItemSetting& s) { s.labelFontColor = 0x123456; s.labelBackgroundColor = 0x654321; },
       [](PropertiesForm& f) { f.fontColour = 0x123456; f.backgroundColour = 0x654321; }},
      {"mask, sound, text, adjustments",
       [](ItemSetting& s) { s.imageMask = "m.png"; s.imageSound = "s.wav"; s.labelText = "Hi\r\nthere"; s.imageEffect = 5; },
       [](PropertiesForm& f) { f.mask = "m.png"; f.sound = "s.wav"; f.labelText = "Hi\r\nthere"; f.adjustments = 5; }},
      {"font name empty", [](ItemSetting& s) { s.labelFontName = ""; }, [](PropertiesForm&) {}},
      {"font name", [](ItemSetting& s) { s.labelFontName = "Arial"; }, [](PropertiesForm& f) { f.fontName = "Arial"; }},
      {"font style -1", [](ItemSetting& s) { s.labelFontStyle = -1; }, [](PropertiesForm&) {}},
      {"font style", [](ItemSetting& s) { s.labelFontStyle = kBold | kItalic; },
       [](PropertiesForm& f) { f.fontStyle = kBold | kItalic; }},
      {"own effects off keep the defaults' list",
       [](ItemSetting& s) { s.useTransitions = 0; s.transitionEffects = "\x09"; s.transitionSpeed = 2; },
       [](PropertiesForm&) {}},
      {"own effects", [](ItemSetting& s) { s.useTransitions = 1; s.transitionEffects = "\x09"; s.transitionSpeed = 2; },
       [](PropertiesForm& f) { f.ownEffects = true; f.effects = "\x09"; f.speed = 2; }},
      {"own effects with speed -1 show the default speed",
       [](ItemSetting& s) { s.useTransitions = 1; s.transitionEffects = ""; s.transitionSpeed = -1; },
       [](PropertiesForm& f) { f.ownEffects = true; f.effects = ""; }},
  };
  for (const OverlayCase& c : cases) {
    // A fresh item and a fresh expected form for each case keep one change from leaking into the
    // next. Comparing whole forms also finds a field that changed as a side effect.
    ItemSetting item;
    c.set(item);
    PropertiesForm expected = newItem;
    c.expect(expected);
    EXPECT_EQ(FormForItem(item, d), expected) << c.what;
  }
}

// The three stored codes of an item, the project's defaults, and the size and position the radios
// should then show.
struct SizeCase {
  int32_t position, videoPosition, flashPosition;
  SizeChoice defaultSize;
  PositionChoice defaultPosition;
  SizeChoice size;
  PositionChoice shownPosition;
};

TEST(PropertiesFormTest, SizeAndPositionCodesSetTheRadios) {
  using S = SizeChoice;
  using P = PositionChoice;
  // Codes 2 to 5 join a size with a position: the even ones centre, the odd ones are random. The
  // rows with unequal codes test the order of the fields: {2, 5, -1} takes the 2 of position
  // although videoPosition is set too.
  const SizeCase cases[] = {
      {-1, -1, -1, S::kKeepSize, P::kRandom, S::kKeepSize, P::kRandom},
      {0, 0, 0, S::kKeepSize, P::kRandom, S::kResize, P::kRandom},  // 0 and 1 leave the position radios
      {1, 1, 1, S::kResize, P::kCenter, S::kStretch, P::kCenter},
      {2, 2, 2, S::kResize, P::kRandom, S::kKeepSize, P::kCenter},
      {3, 3, 3, S::kResize, P::kCenter, S::kKeepSize, P::kRandom},
      {4, 4, 4, S::kStretch, P::kRandom, S::kResizeIfTooBig, P::kCenter},
      {5, 5, 5, S::kStretch, P::kCenter, S::kResizeIfTooBig, P::kRandom},
      {9, 9, 9, S::kStretch, P::kRandom, S::kStretch, P::kRandom},  // unknown: as the defaults
      {-1, 3, 3, S::kResize, P::kCenter, S::kKeepSize, P::kRandom},  // the first one set counts
      {-1, -1, 5, S::kResize, P::kCenter, S::kResizeIfTooBig, P::kRandom},
      {2, 5, -1, S::kResize, P::kCenter, S::kKeepSize, P::kCenter},
  };
  for (const SizeCase& c : cases) {
    ItemSetting item;
    item.position = c.position;
    item.videoPosition = c.videoPosition;
    item.flashPosition = c.flashPosition;
    // In the rows for codes 2 to 5 the default position is the opposite of the expected one, so a
    // radio left at its default would fail.
    ItemDefaults d;
    d.size = c.defaultSize;
    d.position = c.defaultPosition;
    const PropertiesForm f = FormForItem(item, d);
    EXPECT_EQ(f.size, c.size) << c.position << " " << c.videoPosition << " " << c.flashPosition;
    EXPECT_EQ(f.position, c.shownPosition) << c.position << " " << c.videoPosition << " " << c.flashPosition;
  }
}

// Defaults and form go in; stored is the one number expected in position, videoPosition and
// flashPosition alike.
struct StoreSizeCase {
  SizeChoice defaultSize;
  PositionChoice defaultPosition;
  SizeChoice size;
  PositionChoice position;
  int32_t stored;
};

TEST(StoreFormTest, SizeAndPositionEqualToTheDefaultsStoreMinusOneInAllThree) {
  using S = SizeChoice;
  using P = PositionChoice;
  // Equal means equal in effect. Stretch has the single code 1, so Stretch with Center stores -1
  // beside a default of Stretch with Random. Keep size has a code for each position, so with
  // Random as the default, Center stores 2. Going back to Resize against another default needs a
  // real 0, as -1 would follow the project.
  const StoreSizeCase cases[] = {
      {S::kResize, P::kCenter, S::kResize, P::kCenter, -1},
      {S::kResize, P::kCenter, S::kResize, P::kRandom, -1},  // the position does not count beside Resize
      {S::kStretch, P::kRandom, S::kStretch, P::kCenter, -1},
      {S::kResize, P::kCenter, S::kStretch, P::kCenter, 1},
      {S::kResize, P::kCenter, S::kKeepSize, P::kCenter, 2},
      {S::kResize, P::kCenter, S::kKeepSize, P::kRandom, 3},
      {S::kResize, P::kCenter, S::kResizeIfTooBig, P::kCenter, 4},
      {S::kResize, P::kCenter, S::kResizeIfTooBig, P::kRandom, 5},
      {S::kKeepSize, P::kRandom, S::kKeepSize, P::kRandom, -1},
      {S::kKeepSize, P::kRandom, S::kKeepSize, P::kCenter, 2},
      {S::kKeepSize, P::kRandom, S::kResize, P::kRandom, 0},
      {S::kResizeIfTooBig, P::kCenter, S::kResizeIfTooBig, P::kCenter, -1},
  };
  for (const StoreSizeCase& c : cases) {
    ItemDefaults d;
    d.size = c.defaultSize;
    d.position = c.defaultPosition;
    PropertiesForm f = DefaultForm(d);
    f.size = c.size;
    f.position = c.position;
    ItemSetting item;
    // Starting all three at 3 shows a field that StoreForm forgot, in each row that expects
    // another number.
    item.position = item.videoPosition = item.flashPosition = 3;
    StoreForm(f, d, true, item);
    EXPECT_EQ(item.position, c.stored) << static_cast<int>(c.size) << "+" << static_cast<int>(c.position);
    EXPECT_EQ(item.videoPosition, c.stored);
    EXPECT_EQ(item.flashPosition, c.stored);
  }
}

TEST(StoreFormTest, DisplayTimeEqualToTheDefaultStoresMinusOne) {
  const ItemDefaults d = SomeDefaults();  // 8 seconds
  // 8 is the default and becomes -1; 7 and 9 lie right beside it and are stored as they are, like
  // the ends of the box, 1 and 600.
  for (const auto& [seconds, stored] : std::vector<std::pair<int32_t, int32_t>>{{8, -1}, {7, 7}, {9, 9}, {1, 1}, {600, 600}}) {
    PropertiesForm f = DefaultForm(d);
    f.seconds = seconds;
    ItemSetting item;
    // A value that none of the cases expects, so a duration that was not written cannot pass.
    item.imageDuration = 30;
    StoreForm(f, d, true, item);
    EXPECT_EQ(item.imageDuration, stored) << seconds;
  }
}

TEST(StoreFormTest, ADisplayTimeTheBoxCannotShowIsKeptUnlessChanged) {
  const ItemDefaults d = SomeDefaults();  // 8 seconds
  struct Case {
    int32_t storedBefore;
    // Left empty, the form goes back exactly as FormForItem made it, like a user who opens the
    // window and presses OK.
    std::optional<int32_t> typed;  // nothing: the box left as it was shown
    int32_t storedAfter;
  };
  // A stored 0 shows as 1 and a stored 900 as 600. Left alone they stay 0 and 900, so StoreForm
  // has to look at the item's old duration before it writes. A typed number wins: 5 is stored as
  // 5, and 8, the default, becomes -1.
  for (const Case& c : {Case{0, std::nullopt, 0}, Case{0, 5, 5}, Case{0, 8, -1}, Case{0, 2, 2},
                        Case{900, std::nullopt, 900}, Case{900, 599, 599}, Case{1, std::nullopt, 1}}) {
    ItemSetting item;
    item.imageDuration = c.storedBefore;
    PropertiesForm f = FormForItem(item, d);
    if (c.typed) f.seconds = *c.typed;
    StoreForm(f, d, true, item);
    EXPECT_EQ(item.imageDuration, c.storedAfter) << c.storedBefore;
    // Shown again and stored again (Apply, then OK), it does not drift.
    StoreForm(FormForItem(item, d), d, true, item);
    EXPECT_EQ(item.imageDuration, c.storedAfter) << c.storedBefore;
  }
}

TEST(StoreFormTest, EveryControlGoesIntoItsField) {
  const ItemDefaults d = SomeDefaults();
  // Seconds, size and position are left at the defaults, so the expected item has -1 in them; the
  // other fields get values of their own.
  PropertiesForm f = DefaultForm(d);
  f.labelPosition = 6;
  f.fontColour = 0x0000FF;
  f.backgroundColour = 0x00FF00;
  f.spacingX = -5;
  f.spacingY = 2000;
  f.transparent = false;
  // True between two false flags, so antialias mixed up with transparent or shadow would be
  // noticed.
  f.antialias = true;
  f.shadow = false;
  f.labelText = "Sea";
  f.fontName = "Arial";
  f.fontSize = 48;
  f.fontStyle = kUnderline | kStrikeOut;
  f.mask = "C:\\m.bmp";
  f.sound = "C:\\s.wav";
  f.adjustments = kMirror | kGreyscale;
  f.ownEffects = true;
  f.effects = "\x05";
  f.speed = 10;
  ItemSetting item;
  StoreForm(f, d, true, item);
  // Starts as a new item, and the comparison covers the whole item, so a field written by mistake
  // fails just like one left out.
  ItemSetting expected;
  expected.labelPosition = 6;
  expected.labelFontColor = 0x0000FF;
  expected.labelBackgroundColor = 0x00FF00;
  expected.labelSpacingX = -5;
  expected.labelSpacingY = 2000;
  expected.labelTransparent = 0;
  expected.labelAntialias = 1;
  expected.labelShadow = 0;
  expected.labelText = "Sea";
  expected.labelFontName = "Arial";
  expected.labelFontSize = 48;
  expected.labelFontStyle = kUnderline | kStrikeOut;
  expected.imageDuration = -1;
  expected.position = expected.videoPosition = expected.flashPosition = -1;
  expected.imageMask = "C:\\m.bmp";
  expected.imageSound = "C:\\s.wav";
  expected.imageEffect = kMirror | kGreyscale;
  expected.useTransitions = 1;
  expected.transitionEffects = "\x05";
  expected.transitionSpeed = 10;
  EXPECT_EQ(item, expected);
  // Shown again, the item gives the same controls.
  EXPECT_EQ(FormForItem(item, d), f);
}

TEST(StoreFormTest, OwnEffectsAreStoredOnlyWhenTheirTabIsShown) {
  const ItemDefaults d = SomeDefaults();
  ItemSetting item;
  item.useTransitions = 1;
  item.transitionEffects = "\x02\x04";
  // The item has its own effects but no own speed; the form shows the default 4 for it.
  item.transitionSpeed = -1;
  PropertiesForm f = FormForItem(item, d);
  f.ownEffects = false;
  f.effects = "\x01";
  f.speed = 7;
  // With the tab hidden all three fields must come through untouched, even the -1, which would be
  // lost if the 7 in the form were written.
  ItemSetting hidden = item;
  StoreForm(f, d, false, hidden);
  EXPECT_EQ(hidden.useTransitions, 1);
  EXPECT_EQ(hidden.transitionEffects, "\x02\x04");
  EXPECT_EQ(hidden.transitionSpeed, -1);
  // With the tab shown, the list and the speed are stored although own effects are switched off,
  // so the choice is there if they are switched on again.
  ItemSetting shown = item;
  StoreForm(f, d, true, shown);
  EXPECT_EQ(shown.useTransitions, 0);
  EXPECT_EQ(shown.transitionEffects, "\x01");
  EXPECT_EQ(shown.transitionSpeed, 7);
}

TEST(StoreFormTest, ANewItemShownAndStoredUnchangedKeepsFollowingTheProject) {
  const ItemDefaults d = SomeDefaults();
  ItemSetting item;
  // Merely opening the window and pressing OK must not pin a new item to today's project settings,
  // or a later change on the Options page would no longer reach it.
  StoreForm(FormForItem(item, d), d, true, item);
  EXPECT_EQ(item.imageDuration, -1);
  EXPECT_EQ(item.position, -1);
  EXPECT_EQ(item.labelPosition, -1);
  // Spacing has no rule about following the project, so the item's own 50 comes back as a number.
  EXPECT_EQ(item.labelSpacingX, 50);
  EXPECT_EQ(item.useTransitions, 0);
}

TEST(NumberBoxTest, TextsBecomeNumbersWithinTheRange) {
  // -5 is the answer for texts without a digit, such as "" and "-". Reading stops at the first
  // character that is no digit, so "12ab" gives 12. The 14-digit number does not fit into 32 bits
  // and must still end at 2000 instead of wrapping round.
  const std::tuple<const char*, int32_t> cases[] = {
      {"20", 20}, {"-20", -20}, {" 7", 7}, {"-2000", -2000}, {"-2001", -2000}, {"99999999999999", 2000},
      {"12ab", 12}, {"", -5}, {"-", -5}, {"abc", -5},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(NumberFromBox(text, -2000, 2000, -5), value) << text;
  EXPECT_EQ(NumberFromBox("0", kLeastItemSeconds, kMostItemSeconds, 1), 1);
  // The limits of the seconds box: one above the top counts as the top.
  EXPECT_EQ(NumberFromBox("601", kLeastItemSeconds, kMostItemSeconds, 1), 600);
}

TEST(FontSizeRuleTest, FontsAbove36AreShownAt36WithTheCaption) {
  EXPECT_EQ(ShownFontSize(20), 20);
  EXPECT_EQ(ShownFontSize(36), 36);
  // 36 is the last size shown as it is and 37 the first one reduced. The caption follows the real
  // size of the font, not the shown one, or it could never mention the scaling.
  EXPECT_EQ(ShownFontSize(37), 36);
  EXPECT_EQ(ShownFontSize(48), 36);
  EXPECT_EQ(TextGroupCaption(36), "Text");
  EXPECT_EQ(TextGroupCaption(37), "Text (font size scaled down)");
  EXPECT_EQ(TextGroupCaption(48), "Text (font size scaled down)");
}

TEST(ItemInformationTest, SizeTextChangesToMegabytesAbove10Megabytes) {
  // Sizes are cut down to whole units: 10485759 / 1024 gives 10239. Exactly 10 * 1024 * 1024 bytes
  // still reads in kb, and one byte more switches to mb. The last case, 5120 mb, needs more than
  // 32 bits.
  const std::pair<uint64_t, const char*> cases[] = {
      {0, "0 kb"},           {1023, "0 kb"},        {1024, "1 kb"},          {10485759, "10239 kb"},
      {10485760, "10240 kb"}, {10485761, "10 mb"},  {26214400 + 5, "25 mb"}, {5ull << 30, "5120 mb"},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(FileSizeText(bytes), text) << bytes;
}

TEST(ItemInformationTest, NumberTextAndSteppingWrapAround) {
  // Indexes count from 0, the text from 1.
  EXPECT_EQ(ItemNumberText(0, 3), "1 of 3");
  EXPECT_EQ(ItemNumberText(2, 3), "3 of 3");
  // Index 0 is the critical case for Previous: the type is unsigned, so a plain subtraction would
  // give a huge number, not the last index. A single item steps to itself.
  const std::vector<std::tuple<size_t, size_t, size_t, size_t>> cases = {
      // index, count, previous, next
      {0, 3, 2, 1}, {1, 3, 0, 2}, {2, 3, 1, 0}, {0, 1, 0, 0},
  };
  for (const auto& [index, count, previous, next] : cases) {
    EXPECT_EQ(PreviousItem(index, count), previous) << index << "/" << count;
    EXPECT_EQ(NextItem(index, count), next) << index << "/" << count;
  }
}

TEST(PagesTest, VideosShowOnlySizeAndPosition) {
  // The extension alone decides, in upper or lower case. The last path has ".avi" in its folder
  // name and must not count as a video.
  const std::pair<const char*, bool> cases[] = {
      {"C:\\a\\clip.avi", true}, {"C:\\a\\clip.MPG", true}, {"C:\\a\\clip.Mpeg", true}, {"C:\\a\\clip.wmv", true},
      {"C:\\a\\clip.ASF", true}, {"C:\\a\\p.jpg", false},   {"C:\\a\\anim.gif", false}, {"C:\\a\\movie.swf", false},
      {"C:\\a.avi\\noext", false},
  };
  for (const auto& [path, only] : cases) {
    EXPECT_EQ(ShowsOnlySizeAndPosition(path), only) << path;
    for (int p = 0; p < kPropertiesPageCount; ++p) {
      const auto page = static_cast<PropertiesPage>(p);
      // All four tabs are tried for each path: a video keeps only Size & Position, other files
      // keep every tab.
      EXPECT_EQ(PageShown(page, only), !only || page == PropertiesPage::kSizeAndPosition) << path << " " << p;
    }
  }
}

TEST(PagesTest, TheWindowOpensOnTheTabAskedFor) {
  using R = OpeningRequest;
  using P = PropertiesPage;
  // The second request replaces only Label; a last tab of Image stays. For a video the request
  // does not matter: whatever is asked for, Size & Position opens, as no other tab exists there.
  const std::tuple<R, P, bool, P> cases[] = {
      {R::kLastShown, P::kLabel, false, P::kLabel},
      {R::kLastShown, P::kImageEffects, false, P::kImageEffects},
      {R::kLastShownSizeInsteadOfLabel, P::kLabel, false, P::kSizeAndPosition},
      {R::kLastShownSizeInsteadOfLabel, P::kImage, false, P::kImage},
      {R::kLabel, P::kImage, false, P::kLabel},
      {R::kImage, P::kLabel, false, P::kImage},
      {R::kLabel, P::kImage, true, P::kSizeAndPosition},
      {R::kLastShown, P::kImageEffects, true, P::kSizeAndPosition},
  };
  for (const auto& [request, last, video, opened] : cases) {
    EXPECT_EQ(OpeningPage(request, last, video), opened) << static_cast<int>(request) << " " << static_cast<int>(last);
  }
}

TEST(ApplyToAllTest, TheMenuHasSevenEntriesFollowingTheirTabs) {
  const auto menu = ApplyToAllMenu();
  // ASSERT rather than EXPECT, as the loop below indexes two arrays of seven and must not run past
  // them.
  ASSERT_EQ(menu.size(), 7u);
  const char* captions[] = {"&Title Text", "Title &Formatting", "&Size and Position", "Image &Mask",
                            "Image &Adjustments", "Image &Duration", "Image &Effects"};
  const PropertiesPage pages[] = {PropertiesPage::kLabel, PropertiesPage::kLabel, PropertiesPage::kSizeAndPosition,
                                  PropertiesPage::kImage, PropertiesPage::kImage, PropertiesPage::kImage,
                                  PropertiesPage::kImageEffects};
  for (size_t i = 0; i < menu.size(); ++i) {
    EXPECT_EQ(menu[i].caption, captions[i]);
    EXPECT_EQ(menu[i].page, pages[i]);
    // The number of an entry equals its place in the menu, so enum and table have to be changed
    // together.
    EXPECT_EQ(static_cast<size_t>(menu[i].entry), i);
  }
}

// Every field of an item: its name and whether two items agree on it.
struct Field {
  const char* name;
  // The fields have different types, such as numbers and strings; wrapping the comparison in a
  // function lets one list hold them all.
  std::function<bool(const ItemSetting&, const ItemSetting&)> same;
};

template <typename T>
Field F(const char* name, T ItemSetting::*member) {
  // The lambda keeps its own copy of the member pointer, so the Field can be used long after F has
  // returned.
  return {name, [member](const ItemSetting& a, const ItemSetting& b) { return a.*member == b.*member; }};
}

// The copying test sees only what is listed here. A field added to ItemSetting needs an entry as
// well, or a wrong copy of it would go unnoticed.
std::vector<Field> AllFields() {
  return {F("LabelPosition", &ItemSetting::labelPosition), F("LabelFontColor", &ItemSetting::labelFontColor),
          F("LabelSpacingX", &ItemSetting::labelSpacingX), F("LabelSpacingY", &ItemSetting::labelSpacingY),
          F("LabelBackgroundColor", &ItemSetting::labelBackgroundColor),
          F("LabelFontName", &ItemSetting::labelFontName), F("LabelFontStyle", &ItemSetting::labelFontStyle),
          F("LabelFontSize", &ItemSetting::labelFontSize), F("LabelText", &ItemSetting::labelText),
          F("LabelTransparent", &ItemSetting::labelTransparent), F("LabelAntialias", &ItemSetting::labelAntialias),
          F("LabelShadow", &ItemSetting::labelShadow), F("ImageDuration", &ItemSetting::imageDuration),
          F("Position", &ItemSetting::position), F("ImageMask", &ItemSetting::imageMask),
          F("ImageSound", &ItemSetting::imageSound), F("ImageEffect", &ItemSetting::imageEffect),
          F("VideoPosition", &ItemSetting::videoPosition), F("FlashPosition", &ItemSetting::flashPosition),
          F("UseTransitions", &ItemSetting::useTransitions),
          F("TransitionEffects", &ItemSetting::transitionEffects),
          F("TransitionSpeed", &ItemSetting::transitionSpeed)};
}

// An item whose every field differs from the new-item values and from `Distinct(other n)`.
ItemSetting Distinct(int n) {
  // Fields with a small range take a remainder, so their values repeat: Distinct(1) and
  // Distinct(3) have the same flags. Items to be told apart in every field need numbers that
  // differ in each remainder, such as 1 and 4.
  ItemSetting s;
  s.labelPosition = n % 7;
  s.labelFontColor = 100 + n;
  s.labelSpacingX = 200 + n;
  s.labelSpacingY = 300 + n;
  s.labelBackgroundColor = 400 + n;
  s.labelFontName = "Font" + std::to_string(n);
  s.labelFontStyle = n % 16;
  s.labelFontSize = 10 + n;
  s.labelText = "Text" + std::to_string(n);
  s.labelTransparent = n % 2;
  s.labelAntialias = (n + 1) % 2;
  s.labelShadow = n % 2;
  s.imageDuration = 20 + n;
  s.position = n % 6;
  s.imageMask = "mask" + std::to_string(n);
  s.imageSound = "sound" + std::to_string(n);
  s.imageEffect = n % 8;
  s.videoPosition = n % 6;
  s.flashPosition = n % 6;
  s.useTransitions = static_cast<uint8_t>(n % 2);
  // One is added so that the byte is not zero even for n = 0.
  s.transitionEffects = std::string(1, static_cast<char>(n + 1));
  s.transitionSpeed = n % 10 + 1;
  return s;
}

TEST(ApplyToAllTest, EachEntryCopiesExactlyItsFieldsIntoEveryItem) {
  // The names are looked up by their spelling in AllFields. A field not named for an entry is
  // expected to stay as it was.
  const std::vector<std::pair<ApplyToAllEntry, std::set<std::string>>> entries = {
      {ApplyToAllEntry::kTitleText, {"LabelText"}},
      {ApplyToAllEntry::kTitleFormatting,
       {"LabelPosition", "LabelFontColor", "LabelSpacingX", "LabelSpacingY", "LabelBackgroundColor", "LabelFontName",
        "LabelFontStyle", "LabelFontSize", "LabelTransparent", "LabelAntialias", "LabelShadow"}},
      {ApplyToAllEntry::kSizeAndPosition, {"Position", "VideoPosition", "FlashPosition"}},
      {ApplyToAllEntry::kImageMask, {"ImageMask"}},
      {ApplyToAllEntry::kImageAdjustments, {"ImageEffect"}},
      {ApplyToAllEntry::kImageDuration, {"ImageDuration"}},
      {ApplyToAllEntry::kImageEffects, {"UseTransitions", "TransitionEffects", "TransitionSpeed"}},
  };
  // The source, Distinct(4), stands in the middle, so items before and after it are both checked.
  // Its number is even and the others are odd, so the flags differ as well and a copied flag can
  // be seen.
  const TItemSettingsArray before = {Distinct(1), Distinct(4), Distinct(3)};
  const size_t source = 1;
  for (const auto& [entry, copied] : entries) {
    // Each entry starts from the untouched items, or fields copied by the one before would look
    // like its own work.
    TItemSettingsArray items = before;
    ApplyToAll(items, source, entry);
    for (size_t i = 0; i < items.size(); ++i) {
      for (const Field& field : AllFields()) {
        // Taking kImageMask and item 0: ImageMask must be "mask4" from the source, while
        // ImageSound stays "sound1". The source item itself has to keep all its values.
        const bool fromSource = copied.contains(field.name) || i == source;
        EXPECT_TRUE(field.same(items[i], fromSource ? before[source] : before[i]))
            << "entry " << static_cast<int>(entry) << ", item " << i << ", " << field.name;
      }
    }
  }
}

TEST(WorkingCopyTest, CommitsOnlyWhileTheListKeepsItsLength) {
  TItemSettingsArray project = {Distinct(1), Distinct(2)};
  // The copy is taken here, so the edit below reaches only the copy.
  WorkingCopy copy(project);
  copy.Items()[1].labelText = "changed";
  EXPECT_EQ(project[1].labelText, "Text2");  // nothing reaches the project before Apply
  EXPECT_TRUE(copy.CommitTo(project));
  EXPECT_EQ(project[1].labelText, "changed");

  TItemSettingsArray shorter = {Distinct(1)};
  // The copy has two items and this list one. The commit is refused as a whole, so not even the
  // first item is copied and the list stays as it was.
  EXPECT_FALSE(copy.CommitTo(shorter));
  EXPECT_EQ(shorter, TItemSettingsArray{Distinct(1)});
}

}  // namespace
}  // namespace gd
