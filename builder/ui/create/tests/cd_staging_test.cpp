#include "builder/ui/create/cd_staging.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <random>
#include <set>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace gd {
namespace {

namespace fs = std::filesystem;

// A folder of its own under the system's temporary folder, removed afterwards.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::random_device random;
    path_ = fs::temp_directory_path() / ("gd-staging-" + std::to_string(random()));
    fs::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    fs::permissions(path_, fs::perms::all, fs::perm_options::add, ignored);
    for (const auto& entry : fs::recursive_directory_iterator(path_, ignored)) {
      fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::remove_all(path_, ignored);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

void WriteFile(const fs::path& path, std::string_view text = "data") {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

void MakeReadOnly(const fs::path& path) {
  fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
}

std::set<std::string> Listing(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    names.insert(entry.path().lexically_relative(folder).generic_string());
  }
  return names;
}

// Files at the top, folders three deep, an empty folder and read-only files.
void MakeTree(const fs::path& root) {
  WriteFile(root / "Setup.exe");
  WriteFile(root / "autorun.inf");
  WriteFile(root / "docs" / "readme.txt");
  WriteFile(root / "docs" / "deep" / "deeper" / "note.txt");
  WriteFile(root / "docs" / "deep" / "locked.txt");
  fs::create_directories(root / "empty");
  MakeReadOnly(root / "autorun.inf");
  MakeReadOnly(root / "docs" / "deep" / "locked.txt");
}

TEST(AutorunTextTest, OpensAndShowsTheSetupByItsName) {
  EXPECT_EQ(AutorunText("My_Sea_Saver.exe"), "[autorun]\r\nOPEN=My_Sea_Saver.exe\r\nICON=My_Sea_Saver.exe\r\n");
  EXPECT_EQ(AutorunText("Screensaver_setup.exe"),
            "[autorun]\r\nOPEN=Screensaver_setup.exe\r\nICON=Screensaver_setup.exe\r\n");
}

TEST(ClearStagingFolderTest, DeletesEveryFileReadOnlyOnesTooAndEveryFolderButKeepsTheFolder) {
  const ScratchFolder scratch;
  const fs::path staging = scratch.Path() / "Burn";
  MakeTree(staging);
  ASSERT_EQ(Listing(staging).size(), 9u);

  const StagingClearResult result = ClearStagingFolder(staging, false);

  EXPECT_TRUE(result.Cleared());
  EXPECT_EQ(result.ErrorText(), "");
  EXPECT_TRUE(fs::is_directory(staging));
  EXPECT_EQ(Listing(staging), std::set<std::string>{});
}

TEST(ClearStagingFolderTest, AnEmptyFolderIsCleared) {
  const ScratchFolder scratch;
  EXPECT_TRUE(ClearStagingFolder(scratch.Path(), false).Cleared());
}

TEST(ClearStagingFolderTest, RefusesWithoutTouchingAnything) {
  const ScratchFolder scratch;
  const fs::path staging = scratch.Path() / "Burn";
  MakeTree(staging);
  const std::set<std::string> before = Listing(staging);
  struct Case {
    fs::path folder;
    bool burning;
    StagingClearOutcome outcome;
    std::string text;
  };
  const Case cases[] = {
      {staging, true, StagingClearOutcome::kRefusedWhileBurning, "Cannot delete staging files while burning!"},
      {"", false, StagingClearOutcome::kNoFolderGiven, "ASSERT FAILED:  Will not EmptyFolder without explicit path."},
      {scratch.Path() / "NoSuchFolder", false, StagingClearOutcome::kFolderMissing, "ASSERT FAILED:  Folder not Found"},
      // A file is not a folder to empty.
      {staging / "Setup.exe", false, StagingClearOutcome::kFolderMissing, "ASSERT FAILED:  Folder not Found"},
  };
  for (const Case& c : cases) {
    const StagingClearResult result = ClearStagingFolder(c.folder, c.burning);
    EXPECT_EQ(result.outcome, c.outcome) << c.folder;
    EXPECT_EQ(result.ErrorText(), c.text) << c.folder;
    EXPECT_EQ(Listing(staging), before) << c.folder;
  }
}

TEST(ClearStagingFolderTest, CountsTheFileThatStaysAndItsFolderAndDeletesTheRest) {
  const ScratchFolder scratch;
  const fs::path staging = scratch.Path() / "Burn";
  MakeTree(staging);
  WriteFile(staging / "held" / "in use.txt");
#ifdef _WIN32
  // Open without leave to delete, as a program reading it holds it.
  std::ifstream holder(staging / "held" / "in use.txt");
  ASSERT_TRUE(holder.is_open());
#else
  if (geteuid() == 0) GTEST_SKIP() << "the superuser deletes from a write-protected folder";
  MakeReadOnly(staging / "held");
#endif

  const StagingClearResult result = ClearStagingFolder(staging, false);

  EXPECT_EQ(result.outcome, StagingClearOutcome::kNotAllDeleted);
  EXPECT_EQ(result.leftOver, 2);  // the file, and its folder that could not be removed
  EXPECT_EQ(result.ErrorText(), "Could not delete 2 files/folders in burn area");
  EXPECT_EQ(Listing(staging), (std::set<std::string>{"held", "held/in use.txt"}));
}

}  // namespace
}  // namespace gd
