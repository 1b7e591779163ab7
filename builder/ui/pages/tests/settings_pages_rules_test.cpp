// The portable rules behind the Background, Information and Special pages.
#include <gtest/gtest.h>

#include "builder/ui/session/clipart_folders.h"
#include "builder/ui/pages/gradient_row.h"
#include "builder/ui/pages/monitor_picture.h"
#include "builder/ui/pages/readme_text.h"

namespace gd {
namespace {

// Pictures repeat every 46 + 14 = 60 pixels from a margin of 5, so picture 8 starts at 5 + 7 * 60
// = 425. An outline is 46 + 2 * 5 = 56 wide, and the row ends one margin after picture 8: 471 + 5
// = 476.
TEST(GradientRowLayout, At96DpiThePicturesAre46Apart14AndTheOutline56AroundThem) {
  const GradientRowLayout row = GradientRowLayout::AtDpi(96);
  EXPECT_EQ(row.Picture(1), (Rect{5, 5, 51, 51}));
  EXPECT_EQ(row.Picture(2), (Rect{65, 5, 111, 51}));
  EXPECT_EQ(row.Picture(8), (Rect{425, 5, 471, 51}));
  // The outline's corner: one pen width (4) and one pixel above and left of the picture.
  EXPECT_EQ(row.Outline(1), (Rect{0, 0, 56, 56}));
  EXPECT_EQ(row.Outline(3), (Rect{120, 0, 176, 56}));
  EXPECT_EQ(row.penWidth, 4);
  EXPECT_EQ(row.Width(), 476);
  EXPECT_EQ(row.Height(), 56);
}

TEST(GradientRowLayout, AtHigherDpisEveryLengthIsScaledToWholePixels) {
  struct Case {
    unsigned dpi;
    int picture, gap, pen, outline;
  };
  // Each length is scaled by itself and halves round up: at 120 DPI 46 becomes 57.5, then 58, and
  // 14 becomes 17.5, then 18. The outline is built from the scaled parts, 58 + 2 * (5 + 1) = 70,
  // not scaled from 56.
  const Case cases[] = {{144, 69, 21, 6, 83}, {192, 92, 28, 8, 110}, {120, 58, 18, 5, 70}};
  for (const Case& c : cases) {
    const GradientRowLayout row = GradientRowLayout::AtDpi(c.dpi);
    EXPECT_EQ(row.Picture(1).Width(), c.picture) << c.dpi;
    EXPECT_EQ(row.Picture(2).left - row.Picture(1).right, c.gap) << c.dpi;
    EXPECT_EQ(row.penWidth, c.pen) << c.dpi;
    EXPECT_EQ(row.Outline(5).Width(), c.outline) << c.dpi;
    EXPECT_EQ(row.Outline(5).left, row.Picture(5).left - c.pen - 1) << c.dpi;
    // Neighbouring outlines never cover the other picture.
    EXPECT_LE(row.Outline(1).right, row.Picture(2).left) << c.dpi;
  }
}

// Pictures are numbered 1 to 8. Stepping past either end stays there and does not wrap round.
TEST(GradientAfterKey, ArrowsStepOneAtATimeHomeAndEndJumpAndTheEndsHold) {
  using K = GradientKey;
  struct Case {
    int chosen;
    K key;
    int after;
  };
  const Case cases[] = {
      {3, K::kNext, 4},     {3, K::kPrevious, 2}, {8, K::kNext, 8},  {1, K::kPrevious, 1},
      {5, K::kFirst, 1},    {2, K::kLast, 8},
      // No picture chosen (or a value no picture has): the row starts at its first picture.
      {0, K::kNext, 1},     {0, K::kPrevious, 1}, {0, K::kLast, 8}, {9, K::kNext, 1},
      {-1, K::kFirst, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GradientAfterKey(c.chosen, c.key), c.after) << c.chosen << " " << static_cast<int>(c.key);
  }
}

TEST(GradientRowLayout, ARowTooWideForItsPlaceIsLaidOutAtTheLargestLowerDpiThatFits) {
  // At 144 DPI the row takes 8 * 69 + 7 * 21 + 2 * 7 = 713 pixels, so a place of exactly that
  // width needs no reduction.
  EXPECT_EQ(GradientRowLayout::Fitting(144, 713).pictureSize, 69);  // fits as it is
  const GradientRowLayout fitted = GradientRowLayout::Fitting(144, 620);
  EXPECT_LE(fitted.Width(), 620);
  // No lower DPI gives a row that fits and is wider.
  for (unsigned dpi = 48; dpi < 144; ++dpi) {
    const int width = GradientRowLayout::AtDpi(dpi).Width();
    if (width <= 620) {
      EXPECT_GE(fitted.Width(), width) << dpi;
    }
  }
  // The 96 DPI row is 476 wide and fits in 620, so the pictures must come out larger than its 46.
  // The margin still follows from the pen, as in a row laid out at a real DPI.
  EXPECT_GT(fitted.pictureSize, 46);
  EXPECT_EQ(fitted.margin, fitted.penWidth + 1);
  // Never below half the 96-DPI size, however narrow the place.
  EXPECT_EQ(GradientRowLayout::Fitting(96, 10).pictureSize, 23);
}

// Right and bottom edges are exclusive: picture 1 covers 5 to 50, and 51 to 64 is the gap before
// picture 2. The outline's band above a picture, as at (20, 2), does not count as the picture; 0
// stands for none.
TEST(GradientRowLayout, APointOnAPictureChoosesItAndTheGapsChooseNothing) {
  const GradientRowLayout row = GradientRowLayout::AtDpi(96);
  EXPECT_EQ(row.PictureAt(5, 5), 1);
  EXPECT_EQ(row.PictureAt(50, 50), 1);
  EXPECT_EQ(row.PictureAt(51, 20), 0);
  EXPECT_EQ(row.PictureAt(64, 20), 0);
  EXPECT_EQ(row.PictureAt(65, 20), 2);
  EXPECT_EQ(row.PictureAt(470, 50), 8);
  EXPECT_EQ(row.PictureAt(20, 2), 0);
  EXPECT_EQ(row.PictureAt(-1, 20), 0);
}

// An existing CR LF stays one break and is not doubled, while two LFs in a row stay two breaks. A
// lone CR at the very end is completed too.
TEST(ReadmeText, EveryKindOfLineBreakBecomesCrLf) {
  EXPECT_EQ(WithCrLfLineBreaks(u"a\nb\rc\r\nd\n\ne\r"), u"a\r\nb\r\nc\r\nd\r\n\r\ne\r\n");
  EXPECT_EQ(WithCrLfLineBreaks(u"no break"), u"no break");
}

// The limit counts UTF-16 units. A cut that would fall inside a CR LF or a surrogate pair moves
// back before it, so the result can be one unit shorter than the limit: with limit 4, "abc" and an
// emoji of two units leave "abc".
TEST(ReadmeText, TheCutKeepsLineBreaksAndSurrogatePairsWhole) {
  EXPECT_EQ(CutToLimit(u"abcdef", 4), u"abcd");
  EXPECT_EQ(CutToLimit(u"abc", 4), u"abc");
  EXPECT_EQ(CutToLimit(u"abc\r\ndef", 4), u"abc");
  EXPECT_EQ(CutToLimit(u"abc\r\ndef", 5), u"abc\r\n");
  EXPECT_EQ(CutToLimit(u"abc\U0001F600x", 4), u"abc");
  EXPECT_EQ(CutToLimit(u"abc\U0001F600x", 5), u"abc\U0001F600");
}

TEST(ReadmeText, AFileIsReadByWhatItsBytesSay) {
  struct Case {
    std::string_view bytes;
    std::u16string_view text;
  };
  // Strings that hold zero bytes are given with their length, since a plain literal would end at
  // the first zero. A byte order mark decides the encoding and is dropped from the text; a zero
  // character becomes a space.
  const Case cases[] = {
      {"plain\nlines", u"plain\r\nlines"},
      {"\xEF\xBB\xBF" "caf\xC3\xA9", u"caf\u00E9"},
      {"caf\xC3\xA9", u"caf\u00E9"},
      // Not UTF-8: the system code page (Windows-1252 here).
      {"caf\xE9", u"caf\u00E9"},
      {std::string_view("\xFF\xFE" "a\0\n\0b\0", 8), u"a\r\nb"},
      {std::string_view("\xFE\xFF\0a\0\r\0b", 8), u"a\r\nb"},
      {std::string_view("a\0b", 3), u"a b"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadmeTextFromFile(c.bytes), c.text);
}

TEST(ReadmeText, ALongFileIsCutToTheBoxsLimitAfterItsLineBreaksAreMade) {
  // 137 lines of 71 letters and a break: 10001 characters once each break is CR LF,
  // so the limit falls between the last CR and its LF.
  std::string lines;
  for (int i = 0; i < 137; ++i) lines += std::string(71, 'x') + "\n";
  const std::u16string text = ReadmeTextFromFile(lines);
  // The limit of 10000 would keep the last CR without its LF, so the CR goes too and 9999 remain.
  // The file itself has 137 * 72 = 9864 bytes, below the limit, so the cut has to come after the
  // breaks are converted.
  EXPECT_EQ(text.size(), 9999u);
  EXPECT_EQ(text.substr(69, 6), u"xx\r\nxx");
  EXPECT_EQ(text.back(), u'x');
  EXPECT_EQ(ReadmeTextFromFile("abcdef", 3), u"abc");
}

// The lead byte tells how long a sequence should be: C3 begins two bytes, E2 three and F0 four. A
// tail with fewer is removed whole, lead byte included, while a complete last character is kept.
TEST(ReadmeText, AUtf8SequenceCutShortAtTheEndOfWhatWasReadIsDropped) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"abc", "abc"},
      {"ab\xC3\xA9", "ab\xC3\xA9"},
      {"ab\xC3", "ab"},
      {"ab\xE2\x82", "ab"},
      {"ab\xE2\x82\xAC", "ab\xE2\x82\xAC"},
      {"ab\xF0\x9F\x98", "ab"},
      {"ab\xF0\x9F\x98\x80", "ab\xF0\x9F\x98\x80"},
      {"", ""},
  };
  for (const auto& [bytes, kept] : cases) EXPECT_EQ(WithoutIncompleteUtf8Tail(bytes), kept);
}

// A preview image wins whatever the items are, even with none. Otherwise the first item alone
// counts: a picture behind a video or a Flash file is not looked for. The extension is compared
// without regard to case, as a.JPG shows.
TEST(ChooseMonitorPicture, ThePreviewImageFirstThenAPictureAsFirstItemThenNothing) {
  using S = MonitorPicture::Source;
  const std::vector<std::string> pictureFirst = {"C:\\p\\a.JPG", "C:\\p\\b.avi"};
  const std::vector<std::string> videoFirst = {"C:\\p\\b.avi", "C:\\p\\a.jpg"};
  const std::vector<std::string> flashFirst = {"C:\\p\\m.swf", "C:\\p\\a.jpg"};
  EXPECT_EQ(ChooseMonitorPicture("C:\\mon.bmp", pictureFirst), (MonitorPicture{S::kPreviewImage, "C:\\mon.bmp"}));
  EXPECT_EQ(ChooseMonitorPicture("C:\\gone.bmp", {}), (MonitorPicture{S::kPreviewImage, "C:\\gone.bmp"}));
  EXPECT_EQ(ChooseMonitorPicture("", pictureFirst), (MonitorPicture{S::kFirstItem, "C:\\p\\a.JPG"}));
  EXPECT_EQ(ChooseMonitorPicture("", videoFirst), MonitorPicture{});
  EXPECT_EQ(ChooseMonitorPicture("", flashFirst), MonitorPicture{});
  EXPECT_EQ(ChooseMonitorPicture("", {}), MonitorPicture{});
}

// A separator is added only where the program's folder does not end in one, and a forward slash
// counts as one. The result ends in a backslash, so a file name can be appended directly.
TEST(FolderBesideProgram, TheSubfolderFollowsTheProgramsFolder) {
  EXPECT_EQ(FolderBesideProgram("C:\\Glimmerdeck", kClipartMasksFolder), "C:\\Glimmerdeck\\clipart\\masks\\");
  EXPECT_EQ(FolderBesideProgram("C:\\Glimmerdeck\\", kClipartSoundsFolder), "C:\\Glimmerdeck\\clipart\\sounds\\");
  EXPECT_EQ(FolderBesideProgram("Z:/opt/gd/", kClipartMasksFolder), "Z:/opt/gd/clipart\\masks\\");
}

}  // namespace
}  // namespace gd
