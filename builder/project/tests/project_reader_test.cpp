// The tolerant tag scanner: what it takes from hand-edited and odd files.
#include <gtest/gtest.h>

#include "builder/project/effect_selection.h"
#include "builder/project/item_cutter.h"
#include "builder/project/project_file.h"
#include "package/tests/temp_dir.h"

namespace gd {
namespace {

// EXPECT is used since ASSERT needs a function returning void; value_or then hands out a zero
// record, so a failed read is reported and the test goes on.
ProjectRecord Read(const std::string& text) {
  const auto result = ReadProjectText(text);
  EXPECT_EQ(result.status, ProjectReadStatus::kOk);
  EXPECT_TRUE(result.project.has_value());
  return result.project.value_or(ProjectRecord{});
}

// Even the opening and closing tag of one element may differ in letter case, as lOOP and LOOP do
// here.
TEST(ProjectReader, NamesInAnyOrderAndLetterCaseReadTheSame) {
  const auto a = Read("<Project><Seconds>7</Seconds><Loop>True</Loop><BgFile>C&#x3A;x</BgFile></Project>");
  const auto b = Read("<project><BGFILE>C&#x3a;x</bgfile><lOOP>true</LOOP><seconds>7</Seconds></PROJECT>");
  EXPECT_EQ(a.Seconds, 7);
  EXPECT_TRUE(a.Loop);
  EXPECT_EQ(a.BgFile, "C:x");
  EXPECT_EQ(a, b);
}

TEST(ProjectReader, MissingElementsKeepTheirZeroValues) {
  auto full = ProjectRecord::NewProject();
  std::string text = WriteProjectText(full);
  for (const std::string element : {"  <Loop>True</Loop>\r\n", "  <GradientNum>1</GradientNum>\r\n"}) {
    const size_t at = text.find(element);
    ASSERT_NE(at, std::string::npos);
    text.erase(at, element.size());
  }
  const auto p = Read(text);
  EXPECT_FALSE(p.Loop);
  // A missing element gives the record's zero, not the new project's 1; Scatter later makes 1 of
  // it.
  EXPECT_EQ(p.GradientNum, 0);
  EXPECT_EQ(p.Seconds, 5);  // the rest is read
  EXPECT_TRUE(p.AllowUserPlayList);
}

TEST(ProjectReader, ScanningRules) {
  struct Case {
    const char* why;
    std::string text;
    int32_t seconds;
    std::string title;
  };
  // Scanning resumes right after an opening tag, not after the value, so elements inside a value
  // count as well. A name is everything up to the next > sign: "a <Seconds" is one name there, so
  // the Seconds behind it is not seen and the result stays 0.
  const Case cases[] = {
      {"last occurrence wins", "<Project><Seconds>3</Seconds><SSTitle>a</SSTitle><Seconds>4</Seconds>"
                               "<SSTitle>b</SSTitle></Project>", 4, "b"},
      {"only the first project counts", "<Project><Seconds>3</Seconds></Project><Project><Seconds>9</Seconds></Project>",
       3, ""},
      {"unknown names are ignored", "<Project><Foo>1</Foo><Seconds>2</Seconds><Seconds2>8</Seconds2></Project>", 2,
       ""},
      {"an element without closing tag is empty", "<Project><SSTitle>abc<Seconds>6</Seconds></Project>", 6, ""},
      {"empty values read as zero", "<Project><Seconds></Seconds><SSTitle></SSTitle></Project>", 0, ""},
      {"elements inside a value are scanned too", "<Project><SSTitle>x<Seconds>8</Seconds>y</SSTitle></Project>", 8,
       "x<Seconds>8</Seconds>y"},
      {"the value runs to the first closing tag", "<Project><SSTitle>a</SSTitle>b</SSTitle></Project>", 0, "a"},
      {"a name runs to the next >", "<Project><a <Seconds>5</Seconds><Seconds x>1</Seconds></Project>", 0, ""},
      {"declaration and DOCTYPE are not interpreted",
       "<?xml version = \"1.0\" ?><!DOCTYPE x [<!ELEMENT Seconds (#PCDATA)>]><Project><Seconds>1</Seconds></Project>",
       1, ""},
      {"the closing project tag must follow the opening one", "</Project><Project><Seconds>1</Seconds></Project>", -1,
       ""},
  };
  for (const auto& c : cases) {
    const auto result = ReadProjectText(c.text);
    EXPECT_EQ(result.status, ProjectReadStatus::kOk) << c.why;
    // Text without a project still has status kOk, so a caller must test the optional too. The
    // value -1 marks such cases in the table.
    if (c.seconds < 0) {
      EXPECT_FALSE(result.project.has_value()) << c.why;
      continue;
    }
    ASSERT_TRUE(result.project.has_value()) << c.why;
    EXPECT_EQ(result.project->Seconds, c.seconds) << c.why;
    EXPECT_EQ(result.project->SSTitle, c.title) << c.why;
  }
}

TEST(ProjectReader, ValueDecoding) {
  struct Case {
    std::string raw;
    std::string value;
  };
  // A reference is &#x, two hex digits and one more character of any kind, six in all, so the Z
  // after 41 is swallowed. Decoded text is not scanned again: &#x26;#x41; stops at &#x41; and does
  // not become A.
  const Case cases[] = {
      {"C&#x3A;&#x5C;Pics&#x5C;a b&#x2E;jpg", "C:\\Pics\\a b.jpg"},
      {"&#x26;amp&#x3B;", "&amp;"},
      {"&#x26;#x41;", "&#x41;"},     // one pass only
      {"&#x41Z", "A"},              // any character ends the reference
      {"&#x4", "&#x4"},             // too short
      {"&#xZZ;", "&#xZZ;"},         // not hexadecimal
      {"&amp;&lt;", "&amp;&lt;"},   // named entities stay as they are
      {"\xE9t\xE9 &#xe9;", "\xE9t\xE9 \xE9"},  // bytes above 127 pass through
  };
  for (const auto& c : cases) EXPECT_EQ(Read("<Project><Readme>" + c.raw + "</Readme></Project>").Readme, c.value);
}

TEST(ProjectReader, NumbersAndFlags) {
  struct Case {
    std::string raw;
    bool ok;
    int32_t value;
  };
  // The whole decoded value must be a decimal number within 32 signed bits, with an optional sign;
  // a leading space, a trailing letter or 2147483648 is refused. References are decoded first,
  // which is why &#x35; reads as 5.
  const Case cases[] = {
      {"-1", true, -1},          {"+12", true, 12},         {"0007", true, 7},
      {"2147483647", true, INT32_MAX}, {"-2147483648", true, INT32_MIN}, {"&#x35;", true, 5},
      {"2147483648", false, 0},  {"12a", false, 0},         {" 1", false, 0},
      {"-", false, 0},           {"1.5", false, 0},         {"True", false, 0},
  };
  for (const auto& c : cases) {
    const auto result = ReadProjectText("<Project><Seconds>" + c.raw + "</Seconds></Project>");
    if (!c.ok) {
      EXPECT_EQ(result.status, ProjectReadStatus::kBadNumber) << c.raw;
      EXPECT_FALSE(result.project.has_value());
      EXPECT_EQ(result.badElement, "Seconds");
      continue;
    }
    ASSERT_TRUE(result.project) << c.raw;
    EXPECT_EQ(result.project->Seconds, c.value) << c.raw;
  }
  // Cardinals read the signed form they are written in, and the unsigned one.
  EXPECT_EQ(Read("<Project><LogoTransparentColor>-1</LogoTransparentColor></Project>").LogoTransparentColor,
            0xFFFFFFFFu);
  EXPECT_EQ(Read("<Project><LogoTransparentColor>4294967295</LogoTransparentColor></Project>").LogoTransparentColor,
            0xFFFFFFFFu);
  // A bad number inside an item fails the whole read.
  EXPECT_EQ(ReadProjectText("<Project><MediaItems><Item><Position>x</Position></Item></MediaItems></Project>").status,
            ProjectReadStatus::kBadNumber);
  // Flags have no error case here: True in any letter case is true, other text is false, and the
  // read succeeds.
  for (const auto& [raw, value] : std::vector<std::pair<std::string, bool>>{
           {"True", true}, {"TRUE", true}, {"False", false}, {"1", false}, {"yes", false}, {"Truex", false}})
    EXPECT_EQ(Read("<Project><Loop>" + raw + "</Loop></Project>").Loop, value) << raw;
}

TEST(ProjectReader, ItemsAreReadFromTheLastMediaItems) {
  // The later MediaItems replaces the earlier one whole, so old leaves no trace. The project scan
  // sees the items' StretchMode too, and the 3 wins only by coming last.
  const auto p = Read(
      "<Project><MediaItems><Item><FilePath>old</FilePath></Item></MediaItems>"
      "<MediaItems>\r\n\r\n  <Item><FilePath>a</FilePath><StretchMode>4</StretchMode><Position>2</Position></Item>"
      "\r\n<item><filepath>b</filepath><LabelShadow>True</LabelShadow></ITEM>\r\n  </MediaItems>"
      "<StretchMode>3</StretchMode></Project>");
  ASSERT_EQ(p.MediaItems.size(), 2u);
  EXPECT_EQ(p.MediaItems[0].FilePath, "a");
  EXPECT_EQ(p.MediaItems[0].StretchMode, 4);
  EXPECT_EQ(p.MediaItems[0].Position, 2);
  EXPECT_EQ(p.MediaItems[1].FilePath, "b");
  EXPECT_TRUE(p.MediaItems[1].LabelShadow);
  EXPECT_EQ(p.StretchMode, 3);  // the project's own element follows the items
}

// Here the item's 5 is the last StretchMode in the text, so it overrides the project's 3. For
// names shared with items, the project's element therefore has to follow MediaItems in a written
// file.
TEST(ProjectReader, AnItemStretchModeAfterTheProjectsIsSeenByTheProject) {
  const auto p = Read("<Project><StretchMode>3</StretchMode><MediaItems><Item><StretchMode>5</StretchMode></Item>"
                      "</MediaItems></Project>");
  EXPECT_EQ(p.StretchMode, 5);
}

TEST(ItemCutter, CutsStretchesAndSearchesAgainAcrossTheJoin) {
  struct Case {
    const char* text;
    std::vector<std::string> items;
  };
  // Next cuts from the first opening tag to the first closing tag, joins the rest and starts over.
  // In the fifth case x is cut out, the pieces around it meet to form a new opening tag, and y
  // follows as a second item; in the sixth the join forms a closing tag ahead of the next opening
  // one, which ends the cutting.
  const Case cases[] = {
      {"<Item>a</Item> <Item>b</Item>", {"a", "b"}},
      {"</Item><Item>a</Item>", {}},                // the first closing tag comes first
      {"<Item>a", {}},                              // never closed
      {"<Item>a<Item>b</Item>c</Item>", {"a<Item>b"}},
      {"<It<Item>x</Item>em>y</Item>", {"x", "y"}},  // the cut joins "<It" and "em>"
      {"</It<Item>x</Item>em><Item>y</Item>", {"x"}},  // the cut makes a closing tag first
      {"<ITEM></item>", {""}},
  };
  for (const auto& c : cases) {
    ItemCutter cutter(c.text, "Item");
    // The loop below ends on an empty optional, not on an empty string, so the last case still
    // yields one item.
    std::vector<std::string> got;
    while (auto item = cutter.Next()) got.push_back(*item);
    EXPECT_EQ(got, c.items) << c.text;
  }
}

TEST(ProjectReader, AMissingFileIsUnreadable) {
  testing::TempDir dir;
  const auto result = ReadProjectFile(dir / "none.gdk");
  EXPECT_EQ(result.status, ProjectReadStatus::kUnreadable);
  EXPECT_FALSE(result.project.has_value());
}

TEST(EffectSelection, HexTextBothWays) {
  EXPECT_EQ(SelectionToHex(std::string("\x01\x02\x0A\xFF", 4)), "01020AFF");
  EXPECT_EQ(HexToSelection("01020A78"), std::string("\x01\x02\x0A\x78", 4));
  EXPECT_EQ(HexToSelection("0102A"), std::string("\x01\x02", 2));  // odd digit ignored
  // Both a and g are read as 0, so 0a gives 0 and 1g gives 16; the length is stated because the
  // first byte is zero.
  EXPECT_EQ(HexToSelection("0a1g"), std::string("\x00\x10", 2));   // lower case and others count as 0
  EXPECT_EQ(HexToSelection("FF"), "\xFF");
  const std::string all = AllEffects();
  ASSERT_EQ(all.size(), 120u);
  EXPECT_EQ(all.front(), 1);
  EXPECT_EQ(all.back(), 120);
  EXPECT_EQ(HexToSelection(SelectionToHex(all)), all);
}

}  // namespace
}  // namespace gd
