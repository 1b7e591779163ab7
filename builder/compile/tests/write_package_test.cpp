// Building packages: members read back equal, entries follow the item
// settings, and the edge cases of a build (missing stubs, unreadable members,
// targets, progress, nothing written beside the target).
#include <gtest/gtest.h>

#include <algorithm>

#include "builder/compile/build_messages.h"
#include "builder/compile/tests/build_fixture.h"
#include "package/ascii_case.h"
#include "package/member_list.h"
#include "package/package_writer.h"
#include "package/replacing_file.h"

namespace gd {
namespace {

using testing::BuildFixture;
using testing::NoiseBytes;
using testing::ReadAll;

// Builds packages from small invented media files, reopens them and compares members, entries and
// texts with what went in. Extraction takes a stored size above 0 as compressed and 0 as raw, and
// the tests use that to tell how a member was packed. The fixture supplies the stubs and folders
// and collects messages and progress; a test that needs to watch or disturb a build changes its
// env or events hooks before calling Build. Failed and cancelled builds are judged by what remains
// in the output folder. The final tests check message texts without building anything.
std::vector<uint8_t> Extracted(const std::filesystem::path& scr, const std::filesystem::path& to,
                               int32_t unpacked, int32_t stored, int64_t offset) {
  EXPECT_TRUE(ExtractBlock(scr, to, stored > 0, unpacked, stored, offset));
  return ReadAll(to);
}

// Bytes zlib shrinks well: a slow ramp with a little noise.
std::vector<uint8_t> CompressibleBytes(size_t n, uint32_t seed) {
  std::vector<uint8_t> v = NoiseBytes(n, seed);
  // Every seventh byte keeps its noise and the others hold the number of their 256-byte page:
  // bytes 1 to 6 are 0, byte 256 is 1. The cast wraps the ramp back to 0 at byte 65536.
  for (size_t i = 0; i < n; ++i)
    if (i % 7 != 0) v[i] = static_cast<uint8_t>(i / 256);
  return v;
}

class EveryMember : public ::testing::TestWithParam<BuildKind> {};

// A screensaver keeps the format's compression rules where compressing pays
// (noise, like a photo's bytes, is stored raw); a preview stores items, masks,
// sounds and music raw, which the reader tells by their stored size 0.
TEST_P(EveryMember, ReadsBackEqualAndInItsStoredForm) {
  const BuildKind kind = GetParam();
  const bool preview = kind == BuildKind::kPreview;
  BuildFixture f;
  const auto small = CompressibleBytes(5000, 1);
  // The two sizes sit on either side of the limit: a member of exactly kMaxCompressedItemSize
  // bytes is still compressed, one byte more is stored raw. Both are compressible, so the size
  // alone makes the difference.
  const auto atLimit = CompressibleBytes(kMaxCompressedItemSize, 2);
  const auto aboveLimit = CompressibleBytes(kMaxCompressedItemSize + 1, 3);
  const auto photo = NoiseBytes(90000, 12);
  const auto mask = CompressibleBytes(300, 4), sound = CompressibleBytes(400, 5), background = NoiseBytes(500, 6);
  const auto song1 = CompressibleBytes(600, 7), song2 = NoiseBytes(700, 8);

  ProjectRecord p = BuildFixture::Project(
      {f.Media("a.JPG", small), f.Media("b.png", atLimit), f.Media("c.avi", aboveLimit), f.Media("d.jpg", photo)},
      {f.Media("s1.mp3", song1), f.Media("s2.WAV", song2)});
  // The items name no mask or sound of their own, so these defaults serve all four, which is why
  // each entry below holds index 0 for both.
  p.defaultMask = f.Media("m.png", mask);
  p.defaultEnterSound = f.Media("e.wav", sound);
  p.backgroundFile = f.Media("bg.JPEG", background);
  ASSERT_EQ(f.Build(p, kind, f.out / "Sea.scr"), kBuildOk);
  EXPECT_TRUE(f.messages.empty());

  const auto scr = f.out / "Sea.scr";
  const auto r = PackageReader::Open(scr);
  ASSERT_TRUE(r);
  // The package begins right after the stub, so its start equals the stub's length.
  EXPECT_EQ(r->PackageStart(), static_cast<int64_t>(f.saverStub.size()));
  ASSERT_EQ(r->Items().size(), 4u);
  const std::vector<std::vector<uint8_t>> itemBytes = {small, atLimit, aboveLimit, photo};
  const char* extensions[] = {".jpg", ".png", ".avi", ".jpg"};
  for (size_t i = 0; i < 4; ++i) {
    const auto& e = r->Items()[i];
    EXPECT_EQ(e.extension, extensions[i]);
    // In a screensaver items 0 and 1 are compressed, item 2 is over the limit and item 3 is noise;
    // in a preview all four are raw.
    EXPECT_EQ(e.storedSize == 0, preview || i >= 2)
        << "a screensaver stores the item above 7,340,032 bytes and the noise raw, item " << i;
    // The scratch file x is reused for every member, so each extraction is read back before the
    // next one.
    EXPECT_EQ(Extracted(scr, f.dir / "x", e.unpackedSize, e.storedSize, r->ItemOffset(e)), itemBytes[i]);
    EXPECT_EQ(e.maskIndex, 0);
    EXPECT_EQ(e.soundIndex, 0);
  }
  ASSERT_EQ(r->Masks().size(), 1u);
  // The picture type follows the kind of mask file: 1 for this .png, 2 for the .gif in the shared
  // mask test.
  EXPECT_EQ(r->Masks()[0].pictureType, 1);
  EXPECT_EQ(r->Masks()[0].storedSize == 0, preview);
  EXPECT_EQ(Extracted(scr, f.dir / "x", r->Masks()[0].unpackedSize, r->Masks()[0].storedSize,
                      r->MaskOffset(r->Masks()[0])),
            mask);
  ASSERT_EQ(r->Sounds().size(), 1u);
  // Sound entries hold their extension in upper case, while items, background and music hold
  // theirs in lower case whatever the file name used.
  EXPECT_EQ(r->Sounds()[0].extension, ".WAV");
  EXPECT_EQ(r->Sounds()[0].storedSize == 0, preview);
  EXPECT_EQ(Extracted(scr, f.dir / "x", r->Sounds()[0].unpackedSize, r->Sounds()[0].storedSize,
                      r->SoundOffset(r->Sounds()[0])),
            sound);
  EXPECT_EQ(r->Info().backgroundExtension, ".jpeg");
  // The background does not follow the raw rule of the other members: its stored size must be
  // above 0 in a preview too, and even for noise.
  EXPECT_GT(r->Info().backgroundStoredSize, 0) << "the runtime reads stored size 0 as no background";
  EXPECT_EQ(Extracted(scr, f.dir / "x", r->Info().backgroundUnpackedSize, r->Info().backgroundStoredSize,
                      r->BlockStart(PackageBlock::kBackground)),
            background);
  ASSERT_EQ(r->Music().size(), 2u);
  EXPECT_EQ(r->Music()[1].extension, ".wav");
  EXPECT_EQ(r->Music()[0].storedSize == 0, preview);
  EXPECT_EQ(r->Music()[1].storedSize, 0) << "noise is stored raw";
  EXPECT_EQ(Extracted(scr, f.dir / "x", r->Music()[0].unpackedSize, r->Music()[0].storedSize,
                      r->MusicOffset(r->Music()[0])),
            song1);
  EXPECT_EQ(Extracted(scr, f.dir / "x", r->Music()[1].unpackedSize, r->Music()[1].storedSize,
                      r->MusicOffset(r->Music()[1])),
            song2);
}

// The generator gives the two runs readable names; without it googletest would number them.
INSTANTIATE_TEST_SUITE_P(WritePackage, EveryMember, ::testing::Values(BuildKind::kScreensaver, BuildKind::kPreview),
                         [](const ::testing::TestParamInfo<BuildKind>& info) {
                           return info.param == BuildKind::kPreview ? std::string("Preview") : std::string("Screensaver");
                         });

TEST(WritePackage, CompressingOnAnyNumberOfThreadsGivesTheSameFile) {
  BuildFixture f;
  // The members cover the awkward ends of the work shared out to threads: empty, a single byte,
  // over the compression limit, and one that can no longer be read.
  ProjectRecord p = BuildFixture::Project(
      {f.Media("empty.jpg", {}), f.Media("tiny.jpg", {7}), f.Media("small.png", NoiseBytes(70000, 1)),
       f.Media("big.avi", NoiseBytes(kMaxCompressedItemSize + 1, 2)), f.Media("gone.jpg", {1})},
      {f.Media("s.mp3", NoiseBytes(300000, 3)), f.Media("t.wav", {})});
  // Deleted after the project has listed it, so the build meets a missing file among the good ones
  // and must still put every other member in the same place.
  std::filesystem::remove(f.dir / "gone.jpg");
  p.defaultMask = f.Media("m.png", NoiseBytes(3000, 4));
  p.backgroundFile = f.Media("bg.jpg", NoiseBytes(900, 5));
  // One thread gives the reference file. Many.scr is then rebuilt with 2 and 4 threads and has to
  // match it byte for byte, so neither the order in which threads finish nor the time of the build
  // may leave a trace in the package.
  f.env.compressionThreads = 1;
  ASSERT_EQ(f.Build(p, BuildKind::kScreensaver, f.out / "One.scr"), kBuildOk);
  for (int threads : {2, 4}) {
    f.env.compressionThreads = threads;
    ASSERT_EQ(f.Build(p, BuildKind::kScreensaver, f.out / "Many.scr"), kBuildOk);
    EXPECT_TRUE(ReadAll(f.out / "Many.scr") == ReadAll(f.out / "One.scr")) << threads << " threads";
  }
}

TEST(WritePackage, ItemEntriesCarryTheItemSettings) {
  BuildFixture f;
  ProjectPages pages = ProjectPages::NewProject();
  pages.media = {f.Media("a.jpg", {1}), f.Media("b.jpg", {2}), f.Media("c.jpg", {3})};
  // items runs parallel to media, one setting for each file, so it is sized to the three files
  // before any setting is filled in.
  pages.items.resize(3);
  ItemSetting& a = pages.items[0];
  a.labelPosition = 4;
  a.labelFontColor = 0x00FF00;
  a.labelSpacingX = -20;
  a.labelSpacingY = 30;
  a.labelBackgroundColor = 0x0000FF;
  a.labelFontName = "Verdana";
  a.labelFontStyle = 6;
  a.labelFontSize = 24;
  a.labelText = "Hello\r\nSea";
  a.labelTransparent = 0;
  a.imageDuration = 12;
  a.position = 3;
  a.imageEffect = 5;
  a.useTransitions = 1;
  // An item holds its effects as raw bytes, unlike the project's effectSelection, which is written
  // in hexadecimal digits.
  a.transitionEffects = "\x05\x07";
  a.transitionSpeed = 8;
  pages.items[1].videoPosition = 2;  // as an older file may hold: Position -1
  pages.items[1].transitionEffects = "\x05";
  pages.items[1].transitionSpeed = 8;  // ignored without UseTransitions
  // Three settings feed the one sizeAndPosition field: position 3 gives 3 for the first item,
  // videoPosition 2 gives 2 for the second, and flashPosition 1 gives 1 here.
  pages.items[2].flashPosition = 1;
  ASSERT_EQ(f.Build(Gather(pages), BuildKind::kScreensaver, f.out / "I.scr"), kBuildOk);
  const auto r = PackageReader::Open(f.out / "I.scr");
  ASSERT_TRUE(r);
  const auto& e = r->Items();
  EXPECT_EQ(e[0].labelPosition, 4);
  EXPECT_EQ(e[0].labelFontColor, 0x00FF00);
  EXPECT_EQ(e[0].labelSpacingX, -20);
  EXPECT_EQ(e[0].labelSpacingY, 30);
  EXPECT_EQ(e[0].labelBackgroundColor, 0x0000FF);
  EXPECT_EQ(e[0].labelFontName, "Verdana");
  EXPECT_EQ(e[0].labelFontStyle, 6);
  EXPECT_EQ(e[0].labelFontSize, 24);
  EXPECT_EQ(e[0].labelText, "Hello\r\nSea");
  EXPECT_EQ(e[0].labelTransparent, 0);
  // Never set above, so this is the value a new item starts with, carried into its entry.
  EXPECT_EQ(e[0].labelAntialias, 1);
  EXPECT_EQ(e[0].imageDuration, 12);
  EXPECT_EQ(e[0].sizeAndPosition, 3);
  EXPECT_EQ(e[0].imageEffect, 5);
  EXPECT_EQ(e[0].effectSelection, "\x05\x07");
  EXPECT_EQ(e[0].transitionSpeed, 8);
  // With neither an own mask or sound nor a default one, the index is -1, since 0 would point at
  // the first entry.
  EXPECT_EQ(e[0].maskIndex, -1);
  EXPECT_EQ(e[0].soundIndex, -1);
  EXPECT_EQ(e[1].sizeAndPosition, 2);
  // The second item has effects and a speed but not useTransitions, so its entry gets an empty
  // selection and -1 in place of the 8 set above.
  EXPECT_EQ(e[1].effectSelection, "");
  EXPECT_EQ(e[1].transitionSpeed, -1);
  EXPECT_EQ(e[2].sizeAndPosition, 1);
  EXPECT_EQ(e[2].imageDuration, -1);
}

TEST(WritePackage, SharedMasksAndSoundsAreStoredOnceAndUnreadableOnesKeepTheirEntry) {
  BuildFixture f;
  ProjectPages pages = ProjectPages::NewProject();
  pages.media = {f.Media("a.jpg", {1}), f.Media("b.jpg", {2}), f.Media("c.jpg", {3})};
  pages.items.resize(3);
  const std::string mask = f.Media("mask.gif", NoiseBytes(100, 9));
  std::string otherCase = mask;
  // The last 8 characters are exactly "mask.gif", so only the case of the file name changes. Both
  // spellings have to lead to the same single mask entry.
  otherCase.replace(otherCase.size() - 8, 8, "MASK.GIF");  // the same file on Windows
  pages.items[0].imageMask = mask;
  pages.items[1].imageMask = otherCase;
  pages.items[2].imageSound = (f.dir / "gone.wav").string();
  // Two missing files with different outcomes: the missing default mask gets no entry and no
  // message, while the missing sound of the third item keeps its entry with both sizes 0, and is
  // reported.
  pages.edited.defaultMask = (f.dir / "missing-default.png").string();
  ASSERT_EQ(f.Build(Gather(pages), BuildKind::kScreensaver, f.out / "M.scr"), kBuildOk);
  const auto r = PackageReader::Open(f.out / "M.scr");
  ASSERT_TRUE(r);
  ASSERT_EQ(r->Masks().size(), 1u);
  EXPECT_EQ(r->Masks()[0].pictureType, 2);
  EXPECT_EQ(r->Items()[0].maskIndex, 0);
  EXPECT_EQ(r->Items()[1].maskIndex, 0);
  EXPECT_EQ(r->Items()[2].maskIndex, -1) << "a missing default mask gives no entry 0";
  ASSERT_EQ(r->Sounds().size(), 1u);
  // The item still points at the unreadable sound's entry; the sizes of 0 are what show that
  // nothing was stored for it.
  EXPECT_EQ(r->Items()[2].soundIndex, 0);
  EXPECT_EQ(r->Sounds()[0].unpackedSize, 0);
  EXPECT_EQ(r->Sounds()[0].storedSize, 0);
  EXPECT_EQ(r->Sounds()[0].extension, ".WAV");
  // The lists hold their paths in lower case.
  EXPECT_EQ(f.messages,
            std::vector<std::string>{"Error loading sound file " + LowerAscii((f.dir / "gone.wav").string())});
}

TEST(WritePackage, UnreadableMembersGiveTheirMessageAndAnEmptyEntryAndTheBuildGoesOn) {
  BuildFixture f;
  const std::string gone = (f.dir / "gone.jpg").string();
  const std::string goneSong = (f.dir / "gone.mp3").string();
  const auto kept = NoiseBytes(64, 10);
  ProjectRecord p = BuildFixture::Project({gone, f.Media("b.jpg", kept)}, {goneSong});
  p.backgroundFile = (f.dir / "no-background.jpg").string();  // missing: left out silently
  ASSERT_EQ(f.Build(p, BuildKind::kScreensaver, f.out / "U.scr"), kBuildOk);
  // The background is absent from this list although it is missing too. Items are reported before
  // music, and each path appears as the project gave it.
  EXPECT_EQ(f.messages, (std::vector<std::string>{"Error loading image " + gone, "Error loading music file " + goneSong}));
  const auto r = PackageReader::Open(f.out / "U.scr");
  ASSERT_TRUE(r);
  // The unreadable file keeps its place in the list, so b.jpg stays at index 1 and the entry still
  // records the lost file's extension.
  ASSERT_EQ(r->Items().size(), 2u);
  EXPECT_EQ(r->Items()[0].unpackedSize, 0);
  EXPECT_EQ(r->Items()[0].storedSize, 0);
  EXPECT_EQ(r->Items()[0].extension, ".jpg");
  EXPECT_EQ(Extracted(f.out / "U.scr", f.dir / "x", r->Items()[1].unpackedSize, r->Items()[1].storedSize,
                      r->ItemOffset(r->Items()[1])),
            kept);
  EXPECT_EQ(r->Music()[0].unpackedSize, 0);
  EXPECT_EQ(r->Info().backgroundStoredSize, 0);
  EXPECT_EQ(r->Info().backgroundExtension, "");
}

TEST(WritePackage, AFolderNamedAsAMemberIsUnreadableInEveryKindOfBuild) {
  // Members are handed to the writer as open files; a folder opens on some
  // systems but is no member to copy or compress.
  for (const BuildKind kind : {BuildKind::kScreensaver, BuildKind::kPreview}) {
    // Both kinds are tried because a screensaver may compress a member where a preview copies it
    // raw, and a folder must be turned down on either path.
    BuildFixture f;
    const std::string folder = (f.dir / "folder.jpg").string();
    const std::string songFolder = (f.dir / "folder.mp3").string();
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(songFolder);
    const auto kept = NoiseBytes(64, 11);
    const ProjectRecord p = BuildFixture::Project({f.Media("a.jpg", kept), folder}, {songFolder});
    ASSERT_EQ(f.Build(p, kind, f.out / "F.scr"), kBuildOk);
    EXPECT_EQ(f.messages,
              (std::vector<std::string>{"Error loading image " + folder, "Error loading music file " + songFolder}));
    const auto r = PackageReader::Open(f.out / "F.scr");
    ASSERT_TRUE(r);
    ASSERT_EQ(r->Items().size(), 2u);
    EXPECT_EQ(Extracted(f.out / "F.scr", f.dir / "x", r->Items()[0].unpackedSize, r->Items()[0].storedSize,
                        r->ItemOffset(r->Items()[0])),
              kept);
    // A folder ends up like a missing file: an entry of size 0 and a message, with the build still
    // succeeding.
    EXPECT_EQ(r->Items()[1].unpackedSize, 0);
    ASSERT_EQ(r->Music().size(), 1u);
    EXPECT_EQ(r->Music()[0].unpackedSize, 0);
  }
}

TEST(WritePackage, EmptyMediaListGivesNoItemsBlock) {
  BuildFixture f;
  ASSERT_EQ(f.Build(BuildFixture::Project({}), BuildKind::kScreensaver, f.out / "E.scr"), kBuildOk);
  const auto r = PackageReader::Open(f.out / "E.scr");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Info().itemCount, 0);
  EXPECT_EQ(r->Info().itemsBlockSize, 0);
  // Without items nothing lies between these two block starts, so they coincide.
  EXPECT_EQ(r->BlockStart(PackageBlock::kMasks), r->BlockStart(PackageBlock::kLogo));
  // Four steps remain when a project has no members at all; the next test adds one for each item
  // and song.
  EXPECT_EQ(f.maximum, 4);
  EXPECT_EQ(f.steps, 4);
}

TEST(WritePackage, ProgressMaximumAndEveryStep) {
  struct Case {
    BuildKind kind;
    int expected;
  };
  // Three items and two songs add 5 steps to the fixed 4, which makes 9; a setup takes 2 more, 11.
  // The steps counted have to equal the announced maximum, so that progress ends exactly at its
  // end.
  for (const Case c : {Case{BuildKind::kScreensaver, 9}, Case{BuildKind::kPreview, 9}, Case{BuildKind::kSetup, 11}}) {
    BuildFixture f;
    const auto p = BuildFixture::Project({f.Media("a.jpg", {1}), f.Media("b.jpg", {2}), f.Media("c.jpg", {3})},
                                         {f.Media("s.mp3", {4}), f.Media("t.mp3", {5})});
    ASSERT_EQ(f.Build(p, c.kind, f.out / "P"), kBuildOk);
    EXPECT_EQ(f.maximum, c.expected);
    EXPECT_EQ(f.steps, c.expected);
  }
}

TEST(WritePackage, TargetExtensionIsForced) {
  struct Case {
    const char* given;
    BuildKind kind;
    const char* written;
  };
  // An extension already given is replaced, not added to: "Sea.txt" becomes "Sea.scr". Every given
  // name differs from the written one, so the check that the given name does not exist holds for
  // all four.
  for (const Case c : {Case{"Sea", BuildKind::kScreensaver, "Sea.scr"}, Case{"Sea.txt", BuildKind::kPreview, "Sea.scr"},
                       Case{"Sea", BuildKind::kSetup, "Sea.exe"}, Case{"Sea.scr", BuildKind::kSetup, "Sea.exe"}}) {
    BuildFixture f;
    EXPECT_EQ(ForcedTarget(f.out / c.given, c.kind), f.out / c.written);
    ASSERT_EQ(f.Build(BuildFixture::Project({}), c.kind, f.out / c.given), kBuildOk);
    EXPECT_TRUE(std::filesystem::exists(f.out / c.written)) << c.written;
    EXPECT_FALSE(std::filesystem::exists(f.out / c.given)) << c.given;
  }
}

// A build that fails, whatever the cause, leaves the screensaver built before
// byte for byte as it was, no work file beside it, and no running copy stopped.
TEST(WritePackage, FailedBuildsLeaveTheEarlierTargetAsItWas) {
  struct Case {
    const char* name;
    const char* removeStub;
    BuildKind kind;
    int result;
  };
  // A setup needs both stubs, so it appears twice: without saver.bin it reports the saver's
  // result, without setup.bin the setup's.
  for (const Case c : {Case{"saver", "saver.bin", BuildKind::kScreensaver, kBuildSaverStubMissing},
                       Case{"saver in setup", "saver.bin", BuildKind::kSetup, kBuildSaverStubMissing},
                       Case{"setup", "setup.bin", BuildKind::kSetup, kBuildSetupStubMissing},
                       Case{"preview", "saver.bin", BuildKind::kPreview, kBuildSaverStubMissing}}) {
    BuildFixture f;
    std::filesystem::remove(f.builder / c.removeStub);
    std::vector<std::filesystem::path> stopped;
    f.env.stopRunningCopy = [&](const std::filesystem::path& t) { stopped.push_back(t); };
    // The earlier file has to lie under the name the build would really replace, X.scr or X.exe;
    // under plain X it would stay untouched whatever the build did.
    const auto target = ForcedTarget(f.out / "X", c.kind);
    const std::vector<uint8_t> earlier = NoiseBytes(3000, 9);
    testing::WriteAll(target, earlier);
    EXPECT_EQ(f.Build(BuildFixture::Project({f.Media("a.jpg", {1})}), c.kind, target), c.result) << c.name;
    EXPECT_EQ(ReadAll(target), earlier) << c.name;
    EXPECT_EQ(f.OutputFolderNames(), std::vector<std::string>{target.filename().string()}) << c.name;
    EXPECT_TRUE(stopped.empty()) << c.name;
  }
}

// A build cancelled between members or inside a long one, whatever its kind,
// ends at once and leaves the screensaver built before byte for byte as it
// was, no work file beside it, and no running copy stopped.
TEST(WritePackage, ACancelledBuildLeavesEverythingAsItWas) {
  struct Case {
    const char* name;
    BuildKind kind;
    bool insideTheVideo;
  };
  for (const Case c : {Case{"screensaver", BuildKind::kScreensaver, false}, Case{"preview", BuildKind::kPreview, false},
                       Case{"setup", BuildKind::kSetup, false},
                       Case{"screensaver inside its video", BuildKind::kScreensaver, true},
                       Case{"preview inside its video", BuildKind::kPreview, true}}) {
    BuildFixture f;
    // A video of 30 MiB, stored raw in every kind of build.
    const std::string video = f.Media("long.avi", NoiseBytes(64, 14));
    // Growing the file fills it with zeros, which would compress very well; it is the size,
    // 31,457,280 bytes against a limit of 7,340,032, that keeps it raw.
    std::filesystem::resize_file(video, 30u << 20);
    const ProjectRecord p = BuildFixture::Project(
        {f.Media("a.jpg", CompressibleBytes(9000, 15)), f.Media("b.jpg", NoiseBytes(9000, 16)), video},
        {f.Media("s.mp3", CompressibleBytes(5000, 17))});
    std::vector<std::filesystem::path> stopped;
    f.env.stopRunningCopy = [&](const std::filesystem::path& t) { stopped.push_back(t); };
    const auto target = ForcedTarget(f.out / "C", c.kind);
    const std::vector<uint8_t> earlier = NoiseBytes(5000, 13);
    testing::WriteAll(target, earlier);
    const auto work = ReplacingFile::WorkPathFor(target);
    int askedInsideTheVideo = 0;
    int stepsAtCancel = -1;
    // The hook judges how far the build has come by the size of its work file. The error code form
    // of file_size matters because the hook may be asked before that file exists, when the
    // throwing form would end the build with an exception.
    f.events.cancelled = [&] {
      std::error_code ec;
      const auto written = std::filesystem::file_size(work, ec);
      // The other three members come to 23,000 bytes together, so a work file beyond 1 MiB means
      // that the video is being copied.
      if (!ec && written > (1u << 20)) ++askedInsideTheVideo;
      // Inside the video the cancel falls after 12 of its 30 MiB; in the other cases it comes once
      // two steps are done.
      const bool cancel = c.insideTheVideo ? !ec && written > (12u << 20) : f.steps >= 2;
      // Only the first cancelling answer records the step count; were the hook asked again later,
      // it could not hide a step taken after the cancel. If no cancel happens the value stays -1
      // and the comparison below fails.
      if (cancel && stepsAtCancel < 0) stepsAtCancel = f.steps;
      return cancel;
    };
    EXPECT_EQ(f.Build(p, c.kind, target), kBuildCancelled) << c.name;
    EXPECT_EQ(ReadAll(target), earlier) << c.name;
    EXPECT_EQ(f.OutputFolderNames(), std::vector<std::string>{target.filename().string()}) << c.name;
    EXPECT_TRUE(stopped.empty()) << c.name;
    EXPECT_EQ(f.steps, stepsAtCancel) << c.name << ": no step after the cancel";
    if (c.insideTheVideo) {
      EXPECT_GE(askedInsideTheVideo, 3) << c.name << ": asked again and again while the video was copied";
    }
  }
  EXPECT_EQ(BuildResultMessage(kBuildCancelled), "") << "a cancelled build is no failure to report";
}

TEST(WritePackage, ATargetThatCannotBeWrittenFailsTheBuild) {
  BuildFixture f;
  // No folder to write into.
  EXPECT_EQ(f.Build(BuildFixture::Project({}), BuildKind::kScreensaver, f.out / "nowhere" / "X.scr"),
            kBuildWriteFailed);
  // The missing folder is not created on the way to the failure.
  EXPECT_TRUE(f.OutputFolderNames().empty());
  // A folder in the target's place is never replaced by the package.
  std::filesystem::create_directories(f.out / "Taken.scr" / "inside");
  // The folder holds another one, so the test can see that its contents survive as well, and that
  // no work file is left beside it.
  EXPECT_EQ(f.Build(BuildFixture::Project({}), BuildKind::kScreensaver, f.out / "Taken.scr"), kBuildWriteFailed);
  EXPECT_TRUE(std::filesystem::is_directory(f.out / "Taken.scr" / "inside"));
  EXPECT_EQ(f.OutputFolderNames(), std::vector<std::string>{"Taken.scr"});
}

TEST(WritePackage, WritesBesideItsTargetAndReplacesItAtTheEnd) {
  // While the package is written the earlier screensaver stays in place beside
  // the work file; nothing goes to the temporary folder.
  BuildFixture f;
  const std::vector<uint8_t> earlier = NoiseBytes(100, 3);
  testing::WriteAll(f.out / "Sea.scr", earlier);
  std::vector<std::vector<std::string>> seen;
  bool earlierKept = true;
  f.events.step = [&] {
    std::vector<std::string> names = f.OutputFolderNames();
    // Folders are listed in no fixed order, so the names are sorted before they are compared with
    // a fixed list.
    std::sort(names.begin(), names.end());
    seen.push_back(names);
    // The flag stays false after the first difference, so a target that was changed and later put
    // back would still be noticed.
    earlierKept = earlierKept && ReadAll(f.out / "Sea.scr") == earlier;
    EXPECT_TRUE(BuildFixture::Names(f.temp).empty());
  };
  std::vector<std::vector<std::string>> atStop;
  f.env.stopRunningCopy = [&](const std::filesystem::path&) { atStop.push_back(f.OutputFolderNames()); };
  ASSERT_EQ(f.Build(BuildFixture::Project({f.Media("a.jpg", {1})}, {f.Media("s.mp3", {2})}),
                    BuildKind::kScreensaver, f.out / "Sea"),
            kBuildOk);
  ASSERT_FALSE(seen.empty());
  for (const auto& names : seen) EXPECT_EQ(names, (std::vector<std::string>{"Sea.scr", "Sea.scr.partial"}));
  EXPECT_TRUE(earlierKept);
  // The running copy is stopped once the new package is complete, before the replace.
  ASSERT_EQ(atStop.size(), 1u);
  // Two names at this moment are the earlier screensaver and the finished work file, which shows
  // that the replace has not happened yet.
  EXPECT_EQ(atStop[0].size(), 2u);
  EXPECT_EQ(f.OutputFolderNames(), std::vector<std::string>{"Sea.scr"});
  EXPECT_TRUE(PackageReader::Open(f.out / "Sea.scr"));
}

TEST(WritePackage, StubIsCopiedWithTheTitlePatched) {
  BuildFixture f;
  ProjectRecord p = BuildFixture::Project({});
  p.title = "A title that is longer than thirty characters";
  ASSERT_EQ(f.Build(p, BuildKind::kScreensaver, f.out / "S.scr"), kBuildOk);
  // The expected stub is made with PatchTitle from the same title. Only the stub's length is
  // compared, because the package follows it in the written file.
  std::vector<uint8_t> expected = f.saverStub;
  ASSERT_TRUE(PatchTitle(expected, p.title));
  const auto written = ReadAll(f.out / "S.scr");
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), written.begin()));
  EXPECT_EQ(PackageReader::Open(f.out / "S.scr")->Texts().texts[0], p.title) << "text 1 keeps the whole title";

  // With an empty title the stub is copied unpatched, even though the package text then falls back
  // to "My Screen Saver".
  p.title.clear();
  ASSERT_EQ(f.Build(p, BuildKind::kScreensaver, f.out / "S.scr"), kBuildOk);
  const auto untitled = ReadAll(f.out / "S.scr");
  EXPECT_TRUE(std::equal(f.saverStub.begin(), f.saverStub.end(), untitled.begin()));
}

TEST(WritePackage, RunningCopyIsStoppedForScreensaversAndPreviewsOnly) {
  for (const BuildKind kind : {BuildKind::kScreensaver, BuildKind::kPreview, BuildKind::kSetup}) {
    BuildFixture f;
    std::vector<std::filesystem::path> stopped;
    f.env.stopRunningCopy = [&](const std::filesystem::path& t) { stopped.push_back(t); };
    ASSERT_EQ(f.Build(BuildFixture::Project({}), kind, f.out / "R"), kBuildOk);
    // A setup build never calls the hook. The other kinds call it exactly once, with the forced
    // name R.scr instead of the R that was asked for.
    if (kind == BuildKind::kSetup)
      EXPECT_TRUE(stopped.empty());
    else
      EXPECT_EQ(stopped, std::vector<std::filesystem::path>{f.out / "R.scr"});
  }
}

TEST(BuildResultMessage, NamesTheCause) {
  // Success has no message. Each failure opens with the same sentence and names its cause after
  // two carriage returns.
  EXPECT_EQ(BuildResultMessage(kBuildOk), "");
  EXPECT_EQ(BuildResultMessage(kBuildWriteFailed),
            "Glimmerdeck 4 could not create screen saver file.\r\rMake sure the Display Properties window is not open");
  EXPECT_EQ(BuildResultMessage(kBuildSetupStubMissing),
            "Glimmerdeck 4 could not create screen saver file.\r\rFile setup.bin is missing or invalid");
  EXPECT_EQ(BuildResultMessage(kBuildSaverStubMissing),
            "Glimmerdeck 4 could not create screen saver file.\r\rFile saver.bin is missing or invalid");
}

TEST(UnreadableFilesMessage, OneLineEachAndTheRestCounted) {
  const auto messages = [](size_t n) {
    std::vector<std::string> m;
    for (size_t i = 1; i <= n; ++i) m.push_back("Error loading image C:\\p" + std::to_string(i) + ".jpg");
    return m;
  };
  EXPECT_EQ(UnreadableFilesMessage({}), "");
  EXPECT_EQ(UnreadableFilesMessage({"Error loading music file C:\\a.mp3"}), "Error loading music file C:\\a.mp3");
  EXPECT_EQ(UnreadableFilesMessage({"Error loading image C:\\a.jpg", "Error loading music file C:\\b.mp3"}),
            "Error loading image C:\\a.jpg\r\nError loading music file C:\\b.mp3");
  std::string twenty;
  // Line breaks go between messages only, so the text neither starts nor ends with one.
  for (const auto& m : messages(20)) twenty += (twenty.empty() ? "" : "\r\n") + m;
  EXPECT_EQ(UnreadableFilesMessage(messages(20)), twenty) << "twenty are all shown";
  // The limit is 20 lines: 21 messages show 20 and count 1, and 50 show 20 and count 30.
  EXPECT_EQ(UnreadableFilesMessage(messages(21)), twenty + "\r\nand 1 more");
  EXPECT_EQ(UnreadableFilesMessage(messages(50)), twenty + "\r\nand 30 more");
}

}  // namespace
}  // namespace gd
