// The preview picture's source and form, and the setup package's layout and
// record, checked at their byte offsets.
#include <gtest/gtest.h>

#include <cstring>

#include "builder/compile/tests/build_fixture.h"
#include "package/byte_order.h"
#include "package/setup_record.h"
#include "builder/compile/setup_package.h"

namespace gd {
namespace {

using testing::BuildFixture;
using testing::ReadAll;

// Cuts the preview out of a finished screensaver: the reader tells where the block starts, and the
// trailer's previewSize how long it is.
std::vector<uint8_t> PreviewOf(const std::filesystem::path& scr) {
  const auto r = PackageReader::Open(scr);
  EXPECT_TRUE(r);
  const auto bytes = ReadAll(scr);
  const auto at = static_cast<size_t>(r->BlockStart(PackageBlock::kPreview));
  return {bytes.begin() + at, bytes.begin() + at + r->Info().previewSize};
}

// The colour of the BMP's first stored pixel (24-bit rows, bottom-up).
std::array<uint8_t, 3> FirstPixelRgb(const std::vector<uint8_t>& bmp) {
  // A BMP header holds the offset of the pixel data at byte 10. Each 24-bit pixel is stored as
  // blue, green, red, so the three bytes are read backwards to give RGB.
  const uint32_t dataAt = static_cast<uint32_t>(le::GetI32(bmp, 10));
  return {bmp[dataAt + 2], bmp[dataAt + 1], bmp[dataAt]};
}

// The fake loader paints a picture in the colour of the file's first three bytes, so the pixel
// tells which file was used: 9, 8, 7 is the preview image and 1, 2, 3 the first item. The second
// item, 4, 5, 6, must never show, not even when the first is a video and the result is black.
TEST(PreviewPicture, ComesFromThePreviewImageElseTheFirstPictureItem) {
  struct Case {
    const char* name;
    bool previewImage;
    const char* firstItem;
    std::array<uint8_t, 3> rgb;
  };
  for (const Case c : {Case{"preview image wins", true, "a.jpg", {9, 8, 7}},
                       Case{"first picture item", false, "a.jpg", {1, 2, 3}},
                       Case{"first item a video", false, "a.AVI", {0, 0, 0}},
                       Case{"first item Flash", false, "a.swf", {0, 0, 0}}}) {
    BuildFixture f;
    ProjectRecord p =
        BuildFixture::Project({f.Media(c.firstItem, {1, 2, 3}), f.Media("b.jpg", {4, 5, 6})});
    if (c.previewImage) p.previewImage = f.Media("monitor.png", {9, 8, 7});
    ASSERT_EQ(f.Build(p, BuildKind::kScreensaver, f.out / "P.scr"), kBuildOk);
    const auto bmp = PreviewOf(f.out / "P.scr");
    // 54 bytes are the two BMP headers, 14 and 40; the reads below need them.
    ASSERT_GE(bmp.size(), 54u) << c.name;
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    // Byte 2 of the header holds the size of the whole file, byte 18 the width and byte 22 the
    // height.
    EXPECT_EQ(le::GetI32(bmp, 2), static_cast<int32_t>(bmp.size())) << "a complete BMP file";
    EXPECT_EQ(le::GetI32(bmp, 18), 152);
    EXPECT_EQ(le::GetI32(bmp, 22), 112);
    EXPECT_EQ(FirstPixelRgb(bmp), c.rgb) << c.name;
    // The list holds each file the loader was asked for, so an empty one also shows that b.jpg was
    // not tried in the video's place.
    if (std::string(c.firstItem).ends_with("AVI") || std::string(c.firstItem).ends_with("swf")) {
      EXPECT_TRUE(f.pictures.asked.empty()) << "a video is never decoded for the preview";
    }
  }
}

// Both builds must succeed, since a picture that cannot be drawn is no reason to fail. The second
// writes over the first P.scr, and its pixel is checked to be black.
TEST(PreviewPicture, EmptyProjectAndUndecodablePictureGiveABlankPicture) {
  BuildFixture f;
  ProjectRecord p = BuildFixture::Project({f.Media("a.jpg", {1})});  // too short to decode
  ASSERT_EQ(f.Build(p, BuildKind::kScreensaver, f.out / "P.scr"), kBuildOk);
  EXPECT_EQ(le::GetI32(PreviewOf(f.out / "P.scr"), 18), 152);
  ASSERT_EQ(f.Build(BuildFixture::Project({}), BuildKind::kScreensaver, f.out / "P.scr"), kBuildOk);
  EXPECT_EQ(FirstPixelRgb(PreviewOf(f.out / "P.scr")), (std::array<uint8_t, 3>{0, 0, 0}));
}

struct SetupCase {
  const char* name;
  bool readme;
  bool language;
};

// GoogleTest finds this function by its name and argument type and prints the case's name instead
// of its raw bytes.
void PrintTo(const SetupCase& c, std::ostream* os) { *os << c.name; }

class SetupPackage : public ::testing::TestWithParam<SetupCase> {};

// Checks the setup file from its end: a 10-byte mark, before it the 920-byte record, then the
// texts, the screensaver and the stub. The offsets are written out as numbers, so that a changed
// layout fails even if writer and reader change together.
TEST_P(SetupPackage, StubScreensaverTextsRecordAndMagicInOrder) {
  BuildFixture f;
  // Two groups with one key each tell the two uses of the language apart: the setup's own texts
  // take the first group only, the screensaver inside takes both.
  testing::WriteAll(f.builder / "languages.ini",
                    {'[', 'S', 'e', 't', 'u', 'p', ']', '\n', 'N', 'e', 'x', 't', '=', '\n',
                     '[', 'S', 'c', 'r', 'e', 'e', 'n', ' ', 'S', 'a', 'v', 'e', 'r', ']', '\n', 'C', 'l', 'o', 's', 'e', '=', '\n'});
  testing::WriteAll(f.languages / "Deutsch.ini",
                    {'[', 'S', 'e', 't', 'u', 'p', ']', '\n', 'N', 'e', 'x', 't', '=', 'W', '\n',
                     '[', 'S', 'c', 'r', 'e', 'e', 'n', ' ', 'S', 'a', 'v', 'e', 'r', ']', '\n', 'C', 'l', 'o', 's', 'e', '=', 'Z', '\n'});
  ProjectRecord p = BuildFixture::Project({f.Media("a.jpg", {1, 2, 3, 4})});
  p.title = "A thirty character title, yes";  // 29
  p.title += "!";
  // 29 characters and one more make 30, which leaves room for a terminator in the 32-byte title
  // field.
  ASSERT_EQ(p.title.size(), 30u);
  p.website = "http://sea.invalid";
  p.readme = "Read me first";
  p.useReadme = GetParam().readme;
  p.language = GetParam().language ? "Deutsch" : "Default (English)";
  p.addRemoveEntry = true;
  p.startMenuShortcuts = false;
  p.desktopShortcut = true;
  p.installDir = "<Program Files>\\";
  p.installSubDir = "Sea Savers";
  ASSERT_EQ(f.Build(p, BuildKind::kSetup, f.out / "Setup"), kBuildOk);

  const auto file = ReadAll(f.out / "Setup.exe");
  const int64_t size = static_cast<int64_t>(file.size());
  // The record and the mark take 930 bytes; the test stops here if the file is too short for the
  // offsets below.
  ASSERT_GT(size, 930);
  EXPECT_TRUE(std::equal(f.setupStub.begin(), f.setupStub.end(), file.begin()));
  EXPECT_EQ(std::string(file.end() - 10, file.end()), "GDPACKMARK");
  const std::span<const uint8_t> record(file.data() + size - 930, 920);

  const std::string readme = GetParam().readme ? "Read me first" : "";
  const std::string language = GetParam().language ? "Setup\r\nNext=W\r\n" : "";
  // With both texts this is 13 bytes of readme and 15 of language data, 28 in all, so the texts
  // begin 958 bytes before the end of the file.
  const int32_t texts = static_cast<int32_t>(readme.size() + language.size());
  const int32_t embedded = le::GetI32(record, 0);
  // The embedded size covers all that follows the stub, the record and the mark included.
  EXPECT_EQ(embedded, size - static_cast<int64_t>(f.setupStub.size()));
  EXPECT_EQ(le::GetI32(record, 400), texts);
  EXPECT_EQ(le::GetI32(record, 404), static_cast<int32_t>(readme.size()));
  EXPECT_EQ(le::GetI32(record, 408), 0);
  EXPECT_EQ(le::GetI32(record, 412), static_cast<int32_t>(language.size()));
  EXPECT_EQ(le::GetChars(record, 4, 256), p.title + ".scr");
  EXPECT_EQ(le::GetChars(record, 260, 32), p.title);
  EXPECT_EQ(record[260 + 30], 0) << "terminated inside its 32 bytes";
  EXPECT_EQ(le::GetChars(record, 292, 102), "http://sea.invalid");
  EXPECT_EQ(record[394], 1);
  EXPECT_EQ(record[395], 0);
  EXPECT_EQ(record[396], 1);
  // The folder is stored with its placeholder as the project has it, not as a real path.
  EXPECT_EQ(le::GetShortString(record, 417), "<Program Files>\\");
  EXPECT_EQ(le::GetShortString(record, 668), "Sea Savers");

  // The texts lie between the screensaver and the record, readme first.
  const size_t textsAt = static_cast<size_t>(size - 930 - texts);
  EXPECT_EQ(std::string(file.begin() + textsAt, file.begin() + textsAt + texts), readme + language);

  // The embedded screensaver is a complete package on its own, with all groups.
  const size_t scrAt = static_cast<size_t>(size - embedded);
  // Taking the tail and the texts off the embedded size leaves the screensaver's own length. Those
  // bytes are written to a file of their own because the reader opens packages by path.
  const size_t scrSize = static_cast<size_t>(embedded - 930 - texts);
  testing::WriteAll(f.dir / "inner.scr", {file.begin() + scrAt, file.begin() + scrAt + scrSize});
  const auto inner = PackageReader::Open(f.dir / "inner.scr");
  ASSERT_TRUE(inner);
  // The inner package starts right behind the screensaver stub, counted from the start of
  // inner.scr and not of the setup.
  EXPECT_EQ(inner->PackageStart(), static_cast<int64_t>(f.saverStub.size()));
  EXPECT_EQ(inner->Texts().texts[PackageTexts::kLanguageData],
            GetParam().language ? "Setup\r\nNext=W\r\nScreen Saver\r\nClose=Z\r\n" : "");
  EXPECT_EQ(inner->Items().size(), 1u);
}

// The four cases cover each pairing of readme and language. Their names become part of the test
// names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Texts, SetupPackage,
                         ::testing::Values(SetupCase{"Plain", false, false}, SetupCase{"Readme", true, false},
                                           SetupCase{"Language", false, true}, SetupCase{"Both", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// An empty title is handled in two ways: the file name comes from the target, Sea.exe giving
// Sea.scr, while the title field gets the untitled text.
TEST(SetupRecord, UntitledSetupNamesTheTargetAndCutsLongTexts) {
  BuildFixture f;
  ProjectRecord p = BuildFixture::Project({});
  p.website = std::string(150, 'w');
  ASSERT_EQ(f.Build(p, BuildKind::kSetup, f.out / "Sea.exe"), kBuildOk);
  const auto file = ReadAll(f.out / "Sea.exe");
  // Starts 930 bytes before the end and takes 920, which leaves out the mark.
  const auto record = SetupRecord::Decode(std::span<const uint8_t, 920>(file.data() + file.size() - 930, 920));
  EXPECT_EQ(record.screensaverName, "Sea.scr");
  EXPECT_EQ(record.title, "My Screen Saver");
  // The website field is 102 bytes long and keeps one for the terminator, so 150 characters are
  // cut to 101.
  EXPECT_EQ(record.website, std::string(101, 'w'));
  EXPECT_EQ(record.embeddedSize, static_cast<int32_t>(file.size() - f.setupStub.size()));
  EXPECT_EQ(record.textsSize, 0);
}

TEST(SetupRecord, TitleCannotLeadOutOfTheInstallFolder) {
  BuildFixture f;
  ProjectRecord p = BuildFixture::Project({});
  p.title = "..\\..\\Windows\\evil";
  // The backslashes become underscores and the dots stay; with no separator left, the dots are
  // just part of one file name.
  EXPECT_EQ(SetupScreensaverName(p, "x.exe"), ".._.._Windows_evil.scr");
}

}  // namespace
}  // namespace gd
