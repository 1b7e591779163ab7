// The project file's exact bytes and what survives writing and reading.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "builder/project/effect_selection.h"
#include "new_project_golden.h"
#include "builder/project/project_file.h"
#include "builder/project/property_table.h"
#include "package/tests/temp_dir.h"

namespace gd {
namespace {

using testing::TempDir;

// Binary mode keeps the carriage returns that text mode would drop on Windows, so the tests see
// the bytes as they lie on disk. A file that cannot be opened gives an empty string, not an error.
std::string ReadText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(ProjectFile, NewProjectMatchesTheGoldenFileByteForByte) {
  TempDir dir;
  ASSERT_TRUE(WriteProjectFile(dir / "new.gdk", ProjectRecord::NewProject()));
  const std::string written = ReadText(dir / "new.gdk");
  // The length comes from the array itself, so a zero byte would not end the text early and the
  // comparison covers the whole array.
  const std::string golden(kNewProjectGolden, sizeof kNewProjectGolden);
  // ReadText returns an empty string when opening fails, and that would equal an empty golden
  // text.
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(written, golden);
}

TEST(ProjectFile, NewProjectIsWellFormedXml) {
  // Without xmllint the shell returns a non-zero status, and the test is skipped rather than
  // failed.
  if (std::system("xmllint --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "xmllint is not installed";
  TempDir dir;
  ASSERT_TRUE(WriteProjectFile(dir / "new.gdk", ProjectRecord::NewProject()));
  // The DOCTYPE declares StretchMode twice, so only well-formedness is asked.
  const std::string command = "xmllint --noout '" + (dir / "new.gdk").string() + "' 2>/dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST(ProjectFile, EveryLineEndsWithCarriageReturnAndLineFeed) {
  auto p = ProjectRecord::NewProject();
  // Two items bring the line ends of the nested blocks into the check as well.
  p.mediaItems.resize(2);
  const std::string text = WriteProjectText(p);
  // size() - 2 is unsigned: for a shorter text it would wrap to a huge position and substr would
  // throw.
  ASSERT_GE(text.size(), 2u);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  // Checked from both sides, so a lone line feed and a lone carriage return both fail. Breaks
  // inside values do not count here, since they are written as "&#x0D;&#x0A;".
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') {
      EXPECT_EQ(text[i - 1], '\r') << "at " << i;
    }
    if (text[i] == '\r') {
      EXPECT_EQ(text[i + 1], '\n') << "at " << i;
    }
  }
}

TEST(ProjectFile, MediaItemsNestOneItemPerBlockWithEmptyLinesBetween) {
  auto p = ProjectRecord::NewProject();
  p.mediaItems.resize(2);
  p.mediaItems[0].filePath = "A";
  p.mediaItems[1].filePath = "B";
  const std::string text = WriteProjectText(p);
  const std::string expectedStart =
      "  <MediaItems>\r\n\r\n  <Item>\r\n  <FilePath>A</FilePath>\r\n  <FlashPosition>0</FlashPosition>\r\n";
  EXPECT_NE(text.find(expectedStart), std::string::npos);
  const std::string between = "  <VideoPosition>0</VideoPosition>\r\n  </Item>\r\n\r\n  <Item>\r\n  <FilePath>B<";
  EXPECT_NE(text.find(between), std::string::npos);
  // The list closes with an empty line of its own after the last item, and Mute follows without
  // one.
  const std::string end = "  </Item>\r\n\r\n  </MediaItems>\r\n  <Mute>False</Mute>\r\n";
  EXPECT_NE(text.find(end), std::string::npos);
}

TEST(ProjectFile, ValuesAreEscapedAndStayOnOneLine) {
  struct Case {
    std::string value;
    std::string written;
  };
  // The "&amp;" case guards against double decoding: its "&" is byte 0x26 and its ";" byte 0x3B,
  // so it goes out as "&#x26;amp&#x3B;" and must come back as the same five characters, not as a
  // lone "&". The last value needs its explicit length, because the literal begins with a zero
  // byte.
  const Case cases[] = {
      {"C:\\Pics\\a b.jpg", "C&#x3A;&#x5C;Pics&#x5C;a b&#x2E;jpg"},
      {"&amp;", "&#x26;amp&#x3B;"},
      {"one\r\ntwo", "one&#x0D;&#x0A;two"},
      {"Caf\xE9 \xFF", "Caf&#xE9; &#xFF;"},
      {"a-b,c 09AZaz", "a-b,c 09AZaz"},
      {"<x>\"'_", "&#x3C;x&#x3E;&#x22;&#x27;&#x5F;"},
      {std::string("\0\x7F", 2), "&#x00;&#x7F;"},
  };
  for (const auto& c : cases) {
    ProjectRecord p;
    p.authorText = c.value;
    const std::string text = WriteProjectText(p);
    // Tags and line end are part of the search, so the value must fill its line exactly, with
    // nothing added or split off.
    EXPECT_NE(text.find("  <SSText>" + c.written + "</SSText>\r\n"), std::string::npos) << c.written;
    const auto back = ReadProjectText(text);
    ASSERT_TRUE(back.project);
    EXPECT_EQ(back.project->authorText, c.value);
  }
}

TEST(ProjectFile, NumbersAndFlagsAreWrittenPlain) {
  ProjectRecord p;
  p.seconds = -1;
  p.backgroundColor1 = 0x1FFFFFFF;
  p.logoTransparentColor = 0xFFFFFFFE;  // written as the signed number of the same bits
  p.loop = true;
  // Each byte becomes two upper-case hexadecimal digits: 0x0A gives "0A" and 0x78 gives "78".
  p.effectSelection = SelectionToHex(std::string("\x01\x02\x0A\x78", 4));
  const std::string text = WriteProjectText(p);
  for (const char* line : {"  <Seconds>-1</Seconds>\r\n", "  <BgColor1>536870911</BgColor1>\r\n",
                           "  <LogoTransparentColor>-2</LogoTransparentColor>\r\n", "  <Loop>True</Loop>\r\n",
                           "  <Mute>False</Mute>\r\n", "  <Effect>01020A78</Effect>\r\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
}

// Gives each member of a record a value that differs from its zero value and
// from the others, walking the property table so no member is forgotten.
template <class Record>
void SetEveryProperty(Record& r, std::span<const Property<Record>> table, int seed) {
  // Counting on from the seed gives each table row its own n; callers pick seeds far enough apart
  // that records do not share values.
  int n = seed;
  for (const auto& p : table) {
    ++n;
    std::visit(
        [&](auto Record::*field) {
          using T = std::remove_reference_t<decltype(r.*field)>;
          // Signs alternate for int32_t: n = 2 gives 2000006 and n = 3 gives -3000009. n may not
          // pass 2147, or the product overflows. A small n puts a uint32_t near the top of its
          // range, so it is written as a negative number: n = 1 gives 0xFFFFFF01, written as -255.
          // An item collection matches no branch and is left as it was, so the caller has to fill
          // it.
          if constexpr (std::is_same_v<T, int32_t>)
            r.*field = (n % 2 ? -n : n) * 1000003;
          else if constexpr (std::is_same_v<T, uint32_t>)
            r.*field = 0xFFFFFF00u + static_cast<uint32_t>(n);
          else if constexpr (std::is_same_v<T, bool>)
            r.*field = true;
          else if constexpr (std::is_same_v<T, std::string>)
            r.*field = std::string(p.name) + " C:\\x\r\n&amp;<\xE9>" + std::to_string(n);
        },
        p.field);
  }
}

TEST(ProjectFile, EveryPropertySurvivesWritingAndReading) {
  ProjectRecord p;
  SetEveryProperty(p, ProjectProperties(), 0);
  for (int i = 0; i < 3; ++i) {
    ProjectItem item;
    // Seeds 100, 200 and 300 make the items differ from each other, so swapped or repeated items
    // would show in the comparison.
    SetEveryProperty(item, ItemProperties(), 100 * (i + 1));
    p.mediaItems.push_back(item);
  }
  TempDir dir;
  ASSERT_TRUE(WriteProjectFile(dir / "all.gdk", p));
  const auto back = ReadProjectFile(dir / "all.gdk");
  ASSERT_EQ(back.status, ProjectReadStatus::kOk);
  ASSERT_TRUE(back.project);
  EXPECT_EQ(*back.project, p);

  // And the file holds only printable ASCII.
  for (char c : ReadText(dir / "all.gdk"))
    EXPECT_TRUE(c == '\r' || c == '\n' || (c >= 0x20 && c < 0x7F)) << static_cast<int>(c);
}

TEST(ProjectFile, AProjectWithoutItemsReadsBackWithAnEmptyList) {
  auto p = ProjectRecord::NewProject();
  const auto back = ReadProjectText(WriteProjectText(p));
  ASSERT_TRUE(back.project);
  EXPECT_TRUE(back.project->mediaItems.empty());
  EXPECT_EQ(*back.project, p);
}

TEST(ProjectFile, WritingToAnImpossiblePathFails) {
  TempDir dir;
  // The writer does not create missing folders; it reports failure instead.
  EXPECT_FALSE(WriteProjectFile(dir / "no such folder" / "p.gdk", ProjectRecord::NewProject()));
}

TEST(ProjectFile, ASaveThatFailsLeavesTheEarlierFileAsItWas) {
  TempDir dir;
  auto p = ProjectRecord::NewProject();
  p.title = "Earlier";
  ASSERT_TRUE(WriteProjectFile(dir / "p.gdk", p));
  const std::string earlier = ReadText(dir / "p.gdk");
  // The work file cannot be made (a folder holds its name): nothing may change.
  std::filesystem::create_directories(dir / "p.gdk.partial" / "in the way");
  p.title = "Later";
  EXPECT_FALSE(WriteProjectFile(dir / "p.gdk", p));
  EXPECT_EQ(ReadText(dir / "p.gdk"), earlier);
  // The failed save must not clear the obstacle away either.
  EXPECT_TRUE(std::filesystem::is_directory(dir / "p.gdk.partial" / "in the way"));
  // Once the way is free the save replaces the file, leaving nothing beside it.
  std::filesystem::remove_all(dir / "p.gdk.partial");
  ASSERT_TRUE(WriteProjectFile(dir / "p.gdk", p));
  EXPECT_NE(ReadText(dir / "p.gdk").find("Later"), std::string::npos);
  // One directory entry means that p.gdk is there and that no work file was left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()), 1);
}

}  // namespace
}  // namespace gd
