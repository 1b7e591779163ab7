// Pictures that not every Windows reads, or that are stored uncompressed, go
// into the package converted; the rest stay as they are.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "builder/compile/build_messages.h"
#include "builder/compile/picture_formats.h"
#include "builder/compile/tests/build_fixture.h"

namespace gd {
namespace {

using testing::BuildFixture;
using testing::FakePictureLoader;
using testing::ReadAll;

// Media contents are written as plain text here, because the fake loader judges a file by its
// first bytes.
std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// What the fake loader's conversion of `original` yields, so a test can tell a converted member
// from one packed untouched.
std::vector<uint8_t> Packed(std::string_view original) {
  return Bytes(std::string(FakePictureLoader::kPackedMark) + std::string(original));
}

// Unpacks one entry into the file `to` and returns its bytes. A stored size of 0 marks a member
// held raw, so only a larger one asks for decompression. The check is an EXPECT because a fatal
// ASSERT cannot be used in a function that returns a value.
std::vector<uint8_t> Member(const std::filesystem::path& scr, const std::filesystem::path& to, const ItemEntry& e,
                            const PackageReader& r) {
  EXPECT_TRUE(ExtractBlock(scr, to, e.storedSize > 0, e.unpackedSize, e.storedSize, r.ItemOffset(e)));
  return ReadAll(to);
}

// The last case has its only dot in a folder name, which must not count as an extension.
TEST(PictureFormats, ByExtensionInAnyCase) {
  const std::pair<const char*, PictureFormat> cases[] = {
      {"C:\\scan\\page.TIF", PictureFormat::kTiff},   {"page.tiff", PictureFormat::kTiff},
      {"C:\\phone\\IMG.HEIC", PictureFormat::kHeic},  {"burst.Heif", PictureFormat::kHeif},
      {"C:\\web\\a.webp", PictureFormat::kWebp},      {"a.AVIF", PictureFormat::kAvif},
      {"hdr.jxr", PictureFormat::kJpegXr},            {"hdr.WDP", PictureFormat::kJpegXr},
      {"photo.jpg", PictureFormat::kPackedAsItIs},    {"photo.JPEG", PictureFormat::kPackedAsItIs},
      {"p.png", PictureFormat::kPackedAsItIs},        {"p.gif", PictureFormat::kPackedAsItIs},
      {"p.bmp", PictureFormat::kPackedAsItIs},        {"clip.avi", PictureFormat::kPackedAsItIs},
      {"C:\\a.heic\\noext", PictureFormat::kPackedAsItIs},
  };
  for (const auto& [path, format] : cases) EXPECT_EQ(PictureFormatOf(path), format) << path;
  // Every Windows reads TIFF: only the kinds that need more name what they need.
  EXPECT_EQ(MissingDecoderText(PictureFormat::kTiff), "");
  EXPECT_EQ(MissingDecoderText(PictureFormat::kHeic),
            "HEIC pictures need the HEIF Image Extensions from the Microsoft Store on this computer");
  for (PictureFormat f : {PictureFormat::kHeif, PictureFormat::kWebp, PictureFormat::kAvif, PictureFormat::kJpegXr})
    EXPECT_NE(MissingDecoderText(f).find(" pictures need "), std::string_view::npos);
}

// The callback records every extension it is asked about, so the test checks both the wording and
// how often the computer is questioned.
TEST(PictureFormats, OneMessageForAnAddNamesEachKindThisComputerLacksOnce) {
  std::vector<std::string> asked;
  // Plays a computer that reads TIFF, JPEG XR and JPEG but neither HEIC nor WebP.
  const auto wine = [&](const std::string& extension) {
    asked.push_back(extension);
    return extension == ".tif" || extension == ".jxr" || extension == ".jpg";
  };
  // Eight paths lead to three questions: the .jpg and .tif have no decoder sentence, .jxr is asked
  // and readable, and the later HEIC and WebP files are skipped because their kind is already
  // listed as missing.
  const std::vector<std::string> added = {"C:\\p\\a.jpg", "C:\\phone\\1.HEIC", "C:\\phone\\2.heic", "C:\\s\\scan.tif",
                                          "C:\\w\\b.webp", "C:\\phone\\3.HEIC", "C:\\x\\hdr.jxr", "C:\\w\\c.WebP"};
  EXPECT_EQ(MissingDecodersMessage(added, wine),
            "HEIC pictures need the HEIF Image Extensions from the Microsoft Store on this computer.\r"
            "WebP pictures need the WebP Image Extensions from the Microsoft Store on this computer.\r"
            "\rThe pictures stay in the list; they show once this computer reads them.");
  // Each kind is asked about once; kinds every Windows reads never.
  EXPECT_EQ(asked, (std::vector<std::string>{".heic", ".webp", ".jxr"}));
  // Even when the callback denies everything, JPEG and TIFF go unmentioned; only .wdp brings in a
  // sentence, the one it shares with .jxr.
  EXPECT_EQ(MissingDecodersMessage({"C:\\p\\a.jpg", "C:\\s\\scan.tiff", "C:\\x\\hdr.wdp"},
                                   [](const std::string&) { return false; }),
            "JPEG XR pictures need the JPEG XR decoder of Windows 7 or later on this computer.\r"
            "\rThe pictures stay in the list; they show once this computer reads them.");
  // An empty string means there is nothing to tell, both when every kind is readable and when
  // nothing was added.
  EXPECT_EQ(MissingDecodersMessage(added, [](const std::string&) { return true; }), "");
  EXPECT_EQ(MissingDecodersMessage({}, wine), "");
}

// Runs the same ten files through a screensaver and a setup build. Each round has its own fixture,
// so the loader's record of conversions starts empty.
TEST(ConvertedPictures, TodaysKindsArePackedConvertedAndTheClassicOnesAsTheyAre) {
  for (const BuildKind kind : {BuildKind::kScreensaver, BuildKind::kSetup}) {
    BuildFixture f;
    struct Item {
      const char* name;
      const char* content;
      const char* packedExtension;
      bool converted;
    };
    // Content starting with "alpha" makes the fake loader answer with a PNG, hence .png for
    // logo.webp. shot.png starts the same way but is never converted, so its bytes must come
    // through unchanged.
    const Item items[] = {
        {"scan.TIF", "tiff pixels", ".jpg", true},   {"phone.heic", "heic photo", ".jpg", true},
        {"logo.webp", "alpha webp", ".png", true},   {"hdr.jxr", "jxr photo", ".jpg", true},
        {"photo.JPG", "jpeg photo", ".jpg", false},  {"shot.png", "alpha png", ".png", false},
        {"old.bmp", "bmp pixels", ".bmp", false},    {"anim.gif", "gif frames", ".gif", false},
        {"web.avif", "avif photo", ".jpg", true},    {"burst.HEIF", "heif photo", ".jpg", true},
    };
    std::vector<std::string> media;
    for (const Item& item : items) media.push_back(f.Media(item.name, Bytes(item.content)));
    ASSERT_EQ(f.Build(BuildFixture::Project(media), kind, f.out / "P"), kBuildOk);
    EXPECT_TRUE(f.messages.empty());
    // The build was given "P" without an extension and adds the one that fits the kind.
    const auto target = f.out / (kind == BuildKind::kSetup ? "P.exe" : "P.scr");
    const auto r = kind == BuildKind::kSetup ? std::optional<PackageReader>() : PackageReader::Open(target);
    std::vector<std::string> converted;
    for (size_t i = 0; i < std::size(items); ++i) {
      if (items[i].converted) converted.push_back(media[i]);
      // The user's file stays as it was.
      EXPECT_EQ(ReadAll(media[i]), Bytes(items[i].content)) << items[i].name;
    }
    // The lists are compared in order, so a file converted twice, left out or taken out of turn
    // fails here.
    EXPECT_EQ(f.pictures.converted, converted) << "only today's kinds are decoded, each once";
    if (!r) continue;  // a setup's package sits inside its installer
    ASSERT_EQ(r->Items().size(), std::size(items));
    for (size_t i = 0; i < std::size(items); ++i) {
      SCOPED_TRACE(items[i].name);
      // Entries carry lower-case extensions, even for a file packed as it is: photo.JPG becomes
      // .jpg.
      EXPECT_EQ(r->Items()[i].extension, items[i].packedExtension);
      EXPECT_EQ(Member(target, f.dir / "x", r->Items()[i], *r),
                items[i].converted ? Packed(items[i].content) : Bytes(items[i].content));
    }
  }
}

// Covers the ways a conversion can fail. A missing decoder keeps the original bytes in the
// package, a damaged file leaves an empty entry, and neither stops the build, which still returns
// kBuildOk.
TEST(ConvertedPictures, APictureThisComputerCannotReadIsReportedOnceAndPackedAsItIsWhileTheRestBuilds) {
  BuildFixture f;
  const std::string heic = f.Media("IMG_1.HEIC", Bytes("no decoder: heic"));
  const std::string webp = f.Media("banner.webp", Bytes("no decoder: webp"));
  const std::string tiff = f.Media("scan.tif", Bytes("tiff pixels"));
  // One byte is below the three the fake loader needs, so it reports the file as unreadable.
  const std::string damaged = f.Media("torn.tiff", Bytes("x"));
  // Every Windows reads TIFF: one that no decoder takes is damaged, not a kind this computer lacks.
  const std::string strange = f.Media("odd.tif", Bytes("no decoder: tiff"));
  const std::string jpeg = f.Media("photo.jpg", Bytes("jpeg photo"));
  ASSERT_EQ(f.Build(BuildFixture::Project({heic, webp, tiff, damaged, jpeg, strange}), BuildKind::kScreensaver,
                    f.out / "M.scr"),
            kBuildOk);
  // Messages follow the project's order, one for each failing file. odd.tif gets the loading error
  // although the loader says kNoDecoder, since TIFF has no decoder sentence to show.
  EXPECT_EQ(f.messages,
            (std::vector<std::string>{
                "HEIC pictures need the HEIF Image Extensions from the Microsoft Store on this computer: " + heic,
                "WebP pictures need the WebP Image Extensions from the Microsoft Store on this computer: " + webp,
                std::string(kErrorLoadingImage) + damaged, std::string(kErrorLoadingImage) + strange}));
  const auto r = PackageReader::Open(f.out / "M.scr");
  ASSERT_TRUE(r);
  ASSERT_EQ(r->Items().size(), 6u);
  // Where Windows reads HEIC and WebP the screensaver still shows them.
  EXPECT_EQ(r->Items()[0].extension, ".heic");
  EXPECT_EQ(Member(f.out / "M.scr", f.dir / "x", r->Items()[0], *r), Bytes("no decoder: heic"));
  EXPECT_EQ(r->Items()[1].extension, ".webp");
  EXPECT_EQ(Member(f.out / "M.scr", f.dir / "x", r->Items()[2], *r), Packed("tiff pixels"));
  // A damaged picture follows the unreadable-file rule: its entry stays empty.
  EXPECT_EQ(r->Items()[3].unpackedSize, 0);
  // A stored size of 0 alone would also fit a raw member; together with an unpacked size of 0 it
  // shows that nothing was packed.
  EXPECT_EQ(r->Items()[3].storedSize, 0);
  EXPECT_EQ(Member(f.out / "M.scr", f.dir / "x", r->Items()[4], *r), Bytes("jpeg photo"));
}

// A preview skips the conversion and only asks the loader whether it can read a file, which it
// does for kinds that have a decoder sentence.
TEST(ConvertedPictures, APreviewPacksThemAsTheyAreAndStillNamesWhatThisComputerLacks) {
  BuildFixture f;
  const std::string heic = f.Media("IMG_1.heic", Bytes("no decoder: heic"));
  const std::string tiff = f.Media("scan.tif", Bytes("tiff pixels"));
  const std::string jpeg = f.Media("photo.jpg", Bytes("jpeg photo"));
  ASSERT_EQ(f.Build(BuildFixture::Project({heic, tiff, jpeg}), BuildKind::kPreview, f.out / "Q.scr"), kBuildOk);
  EXPECT_TRUE(f.pictures.converted.empty());
  EXPECT_EQ(f.pictures.checked, std::vector<std::string>{heic}) << "every Windows reads TIFF";
  // The wording is the same as a full build's, so the user learns of the missing decoder already
  // at the preview.
  EXPECT_EQ(f.messages, (std::vector<std::string>{MissingDecoderReport(PictureFormat::kHeic, heic)}));
  const auto r = PackageReader::Open(f.out / "Q.scr");
  ASSERT_TRUE(r);
  ASSERT_EQ(r->Items().size(), 3u);
  EXPECT_EQ(r->Items()[1].extension, ".tif");
  // The original bytes, without the "packed:" mark a conversion would add.
  EXPECT_EQ(Member(f.out / "Q.scr", f.dir / "x", r->Items()[1], *r), Bytes("tiff pixels"));
}

// The path is only named and no file is written. The message must be the loading error, because
// advice to install a decoder would not bring the file back.
TEST(ConvertedPictures, AMissingPictureOfAConvertedKindIsUnreadable) {
  BuildFixture f;
  const std::string gone = (f.dir / "gone.heic").string();
  ASSERT_EQ(f.Build(BuildFixture::Project({gone}), BuildKind::kScreensaver, f.out / "G.scr"), kBuildOk);
  EXPECT_EQ(f.messages, std::vector<std::string>{std::string(kErrorLoadingImage) + gone});
}

}  // namespace
}  // namespace gd
