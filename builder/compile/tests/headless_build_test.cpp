// The headless build's command line, project handling and exit codes.
#include <gtest/gtest.h>

#include <sstream>

#include "builder/compile/headless_build.h"
#include "builder/compile/tests/build_fixture.h"
#include "builder/project/project_file.h"

namespace gd {
namespace {

using testing::BuildFixture;
using Args = std::vector<std::filesystem::path>;

// Options may come before or after the project path. Refused are a missing project, --out without
// a value, a second project, an unknown option, a repeated --out, and --preview together with
// --setup.
TEST(ParseHeadlessArgs, AcceptsTheUsageAndRefusesTheRest) {
  const auto a = ParseHeadlessArgs({"p.gdk", "--out", "x.scr", "--setup"});
  ASSERT_TRUE(a);
  EXPECT_EQ(a->project, "p.gdk");
  EXPECT_EQ(a->out, std::filesystem::path("x.scr"));
  EXPECT_TRUE(a->setup);
  const auto b = ParseHeadlessArgs({"--setup", "p.gdk"});
  ASSERT_TRUE(b);
  EXPECT_FALSE(b->out);
  const auto c = ParseHeadlessArgs({"p.gdk", "--preview"});
  ASSERT_TRUE(c);
  EXPECT_TRUE(c->preview);
  EXPECT_FALSE(c->setup);
  EXPECT_FALSE(a->preview);
  for (const Args& bad : {Args{}, Args{"--out", "x"}, Args{"p", "--out"}, Args{"p", "q"}, Args{"p", "--fast"},
                          Args{"p", "--out", "a", "--out", "b"}, Args{"p", "--preview", "--setup"}})
    EXPECT_FALSE(ParseHeadlessArgs(bad));
}

// Adds captured output to the build fixture. Both streams keep growing over several runs, so a
// test clears `err` before comparing a later message exactly.
struct Headless : BuildFixture {
  std::ostringstream printed, err;
  int Run(const HeadlessOptions& o) { return RunHeadlessBuild(o, env, printed, err); }
  // Goes through a real project file, so each run also covers reading and taking over the project.
  std::filesystem::path SaveProject(const ProjectRecord& p) {
    EXPECT_TRUE(WriteProjectFile(dir / "p.gdk", p));
    return dir / "p.gdk";
  }
};

// Without --out the target comes from the project, from screensaverOutput or setupOutput depending
// on the kind; with --out the project's own path is passed over.
TEST(RunHeadlessBuild, BuildsToTheProjectsOutputOrToOut) {
  Headless h;
  ProjectRecord p = BuildFixture::Project({h.Media("a.jpg", {1, 2, 3})}, {h.Media("s.mp3", {4})});
  p.screensaverOutput = (h.out / "Own").string();
  p.setupOutput = (h.out / "OwnSetup").string();
  p.gradientNumber = 0;  // opening turns this into 1
  const auto project = h.SaveProject(p);

  EXPECT_EQ(h.Run({project, std::nullopt, false}), kBuildOk) << h.err.str();
  const auto own = PackageReader::Open(h.out / "Own.scr");
  ASSERT_TRUE(own);
  // The file was saved with 0, so 1 shows that the build uses the project as opened, not as
  // stored.
  EXPECT_EQ(own->Info().gradientNumber, 1);
  EXPECT_EQ(own->Items().size(), 1u);
  // One picture and one music file make six steps, and the progress must reach the last one.
  EXPECT_NE(h.printed.str().find("[6/6]"), std::string::npos) << h.printed.str();

  EXPECT_EQ(h.Run({project, std::nullopt, true}), kBuildOk);
  EXPECT_TRUE(std::filesystem::exists(h.out / "OwnSetup.exe"));
  EXPECT_EQ(h.Run({project, h.out / "Other", false}), kBuildOk);
  EXPECT_TRUE(std::filesystem::exists(h.out / "Other.scr"));
}

// A preview must not touch the project's own output, so Own.scr may not appear.
TEST(RunHeadlessBuild, PreviewGoesToTheTemporaryFolderWithItsMembersRaw) {
  Headless h;
  ProjectRecord p = BuildFixture::Project({h.Media("a.jpg", {1, 2, 3})}, {h.Media("s.mp3", {4})});
  p.screensaverOutput = (h.out / "Own").string();
  const auto project = h.SaveProject(p);

  EXPECT_EQ(h.Run({project, std::nullopt, false, true}), kBuildOk) << h.err.str();
  EXPECT_FALSE(std::filesystem::exists(h.out / "Own.scr"));
  const auto preview = PackageReader::Open(ForcedTarget(h.temp / kPreviewScreensaverName, BuildKind::kPreview));
  ASSERT_TRUE(preview);
  ASSERT_EQ(preview->Items().size(), 1u);
  // Stored size 0 means raw, and the unpacked size of 3 is the length of a.jpg.
  EXPECT_EQ(preview->Items()[0].storedSize, 0);
  EXPECT_EQ(preview->Items()[0].unpackedSize, 3);
  ASSERT_EQ(preview->Music().size(), 1u);
  EXPECT_EQ(preview->Music()[0].storedSize, 0);

  EXPECT_EQ(h.Run({project, h.out / "Quick", false, true}), kBuildOk);
  const auto elsewhere = PackageReader::Open(h.out / "Quick.scr");
  ASSERT_TRUE(elsewhere);
  EXPECT_EQ(elsewhere->Items()[0].storedSize, 0);
}

TEST(RunHeadlessBuild, ReportsUnreadableProjectsAndBuildFailures) {
  Headless h;
  EXPECT_EQ(h.Run({h.dir / "missing.gdk", h.out / "x", false}), kHeadlessProjectUnreadable);
  EXPECT_EQ(h.err.str(), "Glimmerdeck 4 could not open the project.\n");

  ProjectRecord p = BuildFixture::Project({h.Media("a.jpg", {1})});
  // The project still lists one file but has no record for it. BuildItems would fall back to
  // new-item values, yet opening the project already refuses the mismatch.
  p.mediaItems.clear();  // fewer items than files
  h.err.str("");
  EXPECT_EQ(h.Run({h.SaveProject(p), h.out / "x", false}), kHeadlessProjectUnreadable);
  EXPECT_EQ(h.err.str(), "Project file is corrupted or invalid.\n");

  h.err.str("");
  // The project itself is readable but names no output, and without --out there is no target to
  // build to.
  const auto noTarget = h.SaveProject(BuildFixture::Project({}));
  EXPECT_EQ(h.Run({noTarget, std::nullopt, false}), kHeadlessProjectUnreadable);
  EXPECT_FALSE(h.err.str().empty());

  std::filesystem::remove(h.builder / "saver.bin");
  h.err.str("");
  // The same project gets past the target check once --out is given, so the missing stub is what
  // stops it.
  EXPECT_EQ(h.Run({noTarget, h.out / "x", false}), kBuildSaverStubMissing);
  EXPECT_EQ(h.err.str(), "Glimmerdeck 4 could not create screen saver file.\n\nFile saver.bin is missing or invalid\n");
  EXPECT_FALSE(std::filesystem::exists(h.out / "x.scr"));
}

TEST(RunHeadlessBuild, ACancelledBuildSaysSoAndLeavesTheEarlierFile) {
  Headless h;
  const auto project = h.SaveProject(BuildFixture::Project({h.Media("a.jpg", {1}), h.Media("b.jpg", {2})}));
  testing::WriteAll(h.out / "x.scr", {9, 9, 9});
  // The first question is answered with no and the second with yes, so the cancel arrives while
  // the build is under way rather than before it.
  int asked = 0;
  EXPECT_EQ(RunHeadlessBuild({project, h.out / "x", false}, h.env, h.printed, h.err, [&] { return ++asked > 1; }),
            kBuildCancelled);
  EXPECT_EQ(h.err.str(), "Cancelled: nothing was written.\n");
  EXPECT_EQ(testing::ReadAll(h.out / "x.scr"), (std::vector<uint8_t>{9, 9, 9}));
  // No partly written file may stay beside the earlier one.
  EXPECT_EQ(h.OutputFolderNames(), std::vector<std::string>{"x.scr"});
}

TEST(RunHeadlessBuild, UnknownLanguageFallsBackToTheDefault) {
  Headless h;
  // The builder's list has key k without a value, and the installed language supplies v.
  testing::WriteAll(h.builder / "languages.ini", {'[', 'A', ']', '\n', 'k', '=', '\n'});
  testing::WriteAll(h.languages / "Deutsch.ini", {'[', 'A', ']', '\n', 'k', '=', 'v', '\n'});
  ProjectRecord p = BuildFixture::Project({});
  p.language = "deutsch";  // takes the installed name's letter case
  EXPECT_EQ(h.Run({h.SaveProject(p), h.out / "L", false}), kBuildOk);
  // The section name stands without its brackets, and every line ends with \r\n.
  EXPECT_EQ(PackageReader::Open(h.out / "L.scr")->Texts().texts[PackageTexts::kLanguageData], "A\r\nk=v\r\n");
  p.language = "Klingon";
  // No such language is installed; the build still succeeds, with empty language data.
  EXPECT_EQ(h.Run({h.SaveProject(p), h.out / "L", false}), kBuildOk);
  EXPECT_EQ(PackageReader::Open(h.out / "L.scr")->Texts().texts[PackageTexts::kLanguageData], "");
}

}  // namespace
}  // namespace gd

namespace gd {
namespace {

// Reads the demo from the source tree, so a change to its pictures, title or output name must be
// made here too.
TEST(ShippedDemo, IsAProjectOfThreePicturesWithItsOwnOutput) {
  const ProjectReadResult read = ReadProjectFile(std::filesystem::path(GD_ROOT_DIR) / "demo" / "Demo.gdk");
  ASSERT_EQ(read.status, ProjectReadStatus::kOk);
  ASSERT_TRUE(read.project);
  ProjectPages pages;
  ASSERT_TRUE(Scatter(*read.project, {"Default (English)"}, pages));
  EXPECT_EQ(pages.media, (std::vector<std::string>{"media\\dusk.jpg", "media\\meadow.png", "media\\frost.bmp"}));
  EXPECT_EQ(pages.edited.title, "Glimmerdeck Demo");
  EXPECT_EQ(pages.edited.screensaverOutput, "Glimmerdeck Demo.scr");
  EXPECT_EQ(pages.items[0], ItemSetting{}) << "new-item settings";
}

}  // namespace
}  // namespace gd
