/*
 * Checks the two steps that drop vanished files from a project. FindMissingFiles asks a predicate
 * about the paths and reports indexes into the media and music lists plus a flag for the
 * background; RemoveMissingFiles then takes that report and edits the same pages. The lists must
 * not change in between, or the indexes point at other entries.
 */
#include "builder/project/missing_files.h"

#include <gtest/gtest.h>

#include <set>

#include "package/tests/temp_dir.h"

namespace gd {
namespace {

TEST(MissingFiles, RemovesGoneEntriesWithTheirSettings) {
  ProjectPages pages = ProjectPages::NewProject();
  pages.media = {"a", "gone1", "b", "gone2"};
  pages.items.resize(4);
  // The original index serves as a tag, so 0 and 2 left at the end show that settings went with
  // their files.
  for (int i = 0; i < 4; ++i) pages.items[i].labelPosition = i;
  pages.music = {"gone3", "m"};
  pages.edited.backgroundFile = "gone4";
  const std::set<std::string> present = {"a", "b", "m"};
  const auto exists = [&](const std::string& p) { return present.count(p) > 0; };

  const MissingFiles missing = FindMissingFiles(pages, exists);
  EXPECT_TRUE(missing.Any());
  // Highest index first: erasing 3 before 1 leaves the index still to come valid.
  EXPECT_EQ(missing.media, (std::vector<size_t>{3, 1}));
  EXPECT_EQ(missing.music, (std::vector<size_t>{0}));
  EXPECT_TRUE(missing.background);

  RemoveMissingFiles(missing, pages);
  EXPECT_EQ(pages.media, (std::vector<std::string>{"a", "b"}));
  ASSERT_EQ(pages.items.size(), 2u);
  EXPECT_EQ(pages.items[0].labelPosition, 0);
  EXPECT_EQ(pages.items[1].labelPosition, 2);
  EXPECT_EQ(pages.music, (std::vector<std::string>{"m"}));
  EXPECT_EQ(pages.edited.backgroundFile, "");
}

TEST(MissingFiles, AnEmptyBackgroundPathIsNotMissing) {
  ProjectPages pages = ProjectPages::NewProject();
  EXPECT_FALSE(FindMissingFiles(pages, [](const std::string&) { return false; }).Any());
}

TEST(MissingFiles, AsksTheFileSystem) {
  testing::TempDir dir;
  testing::WriteAll(dir / "here.jpg", {'x'});
  ProjectPages pages = ProjectPages::NewProject();
  pages.media = {(dir / "here.jpg").string(), (dir / "gone.jpg").string()};
  pages.items.resize(2);
  EXPECT_EQ(FindMissingFiles(pages, PathExists).media, (std::vector<size_t>{1}));
}

}  // namespace
}  // namespace gd
