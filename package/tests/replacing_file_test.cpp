// A file replaced through a work file beside it: the earlier file stays as it
// was until the commit, and no work file outlives the replacement.
#include "package/replacing_file.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "package/tests/temp_dir.h"

namespace gd {
namespace {

using testing::NoiseBytes;
using testing::ReadAll;
using testing::TempDir;
using testing::WriteAll;

// Lists the whole folder, so a leftover file of any name is noticed. Sorted because
// directory_iterator gives no fixed order.
std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ReplacingFile, CommitPutsTheNewFileInPlaceInOneStep) {
  // Both flush modes must behave alike here; each pass gets a fresh folder.
  for (const auto flush : {ReplacingFile::Flush::kToSystem, ReplacingFile::Flush::kToDisk}) {
    TempDir dir;
    const auto target = dir / "Sea.scr";
    WriteAll(target, NoiseBytes(5000, 1));
    const std::vector<uint8_t> fresh = NoiseBytes(7000, 2);
    {
      ReplacingFile file(target);
      ASSERT_TRUE(file.IsOpen());
      ASSERT_TRUE(file.Out().Write(fresh));
      EXPECT_EQ(ReadAll(target), NoiseBytes(5000, 1)) << "the earlier file stays until the commit";
      // The work file lies in the target's own folder, under the target's name plus .partial.
      EXPECT_EQ(NamesIn(dir.Path()), (std::vector<std::string>{"Sea.scr", "Sea.scr.partial"}));
      ASSERT_TRUE(file.Commit(flush));
      EXPECT_FALSE(file.Commit(flush)) << "only once";
    }
    // Checked after the object is gone, so the destructor must leave a committed file alone.
    EXPECT_EQ(ReadAll(target), fresh);
    EXPECT_EQ(NamesIn(dir.Path()), std::vector<std::string>{"Sea.scr"});
  }
}

TEST(ReplacingFile, ANewFileNeedsNoEarlierOne) {
  TempDir dir;
  ReplacingFile file(dir / "new.gdk");
  ASSERT_TRUE(file.Out().Write(NoiseBytes(10, 3)));
  ASSERT_TRUE(file.Commit(ReplacingFile::Flush::kToDisk));
  EXPECT_EQ(ReadAll(dir / "new.gdk"), NoiseBytes(10, 3));
}

TEST(ReplacingFile, WithoutACommitNothingChanges) {
  TempDir dir;
  const auto target = dir / "Sea.scr";
  WriteAll(target, NoiseBytes(5000, 1));
  {
    // Leaving this block without Commit runs the destructor, which has to remove the work file.
    ReplacingFile file(target);
    ASSERT_TRUE(file.Out().Write(NoiseBytes(100000, 4)));
  }  // a build that failed half-way
  EXPECT_EQ(ReadAll(target), NoiseBytes(5000, 1));
  EXPECT_EQ(NamesIn(dir.Path()), std::vector<std::string>{"Sea.scr"});
}

TEST(ReplacingFile, ACommitThatCannotReplaceLeavesEverythingAsItWas) {
  TempDir dir;
  // A folder stands where the file should go.
  std::filesystem::create_directories(dir / "Sea.scr" / "inside");
  {
    ReplacingFile file(dir / "Sea.scr");
    ASSERT_TRUE(file.Out().Write(NoiseBytes(100, 5)));
    // The work file could still be opened, since its name differs from the folder's; only the
    // final replacement fails.
    EXPECT_FALSE(file.Commit(ReplacingFile::Flush::kToDisk));
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir / "Sea.scr" / "inside"));
  EXPECT_EQ(NamesIn(dir.Path()), std::vector<std::string>{"Sea.scr"});
  // No folder to write into at all.
  ReplacingFile nowhere(dir / "missing" / "Sea.scr");
  EXPECT_FALSE(nowhere.IsOpen());
  // Commit on a file that never opened reports false and creates no folders.
  EXPECT_FALSE(nowhere.Commit(ReplacingFile::Flush::kToSystem));
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

TEST(ReplacingFile, AStaleWorkFileFromAnInterruptedRunIsWrittenOver) {
  TempDir dir;
  // The stale file is longer than the new content, 9000 bytes against 20, so leftovers show unless
  // it is truncated on opening.
  WriteAll(dir / "Sea.scr.partial", NoiseBytes(9000, 6));
  ReplacingFile file(dir / "Sea.scr");
  ASSERT_TRUE(file.Out().Write(NoiseBytes(20, 7)));
  ASSERT_TRUE(file.Commit(ReplacingFile::Flush::kToSystem));
  EXPECT_EQ(ReadAll(dir / "Sea.scr"), NoiseBytes(20, 7));
  // The object still exists at this point, so it is Commit, not the destructor, that makes the
  // work file disappear.
  EXPECT_EQ(NamesIn(dir.Path()), std::vector<std::string>{"Sea.scr"});
}

}  // namespace
}  // namespace gd
