/*
 * Exercises the recovery copies a builder keeps for a crash, in a temporary folder with the lock
 * check replaced by a set of paths. A RecoveryFolder is made from a folder and a key, and its
 * files share that key as their stem: the project, the name of its original file, and a lock. The
 * tests write copies under several keys, then ask one further instance what the others left
 * behind.
 */
#include "builder/ui/session/recovery.h"

#include <gtest/gtest.h>

#include <set>

#include "builder/project/project_file.h"
#include "package/tests/temp_dir.h"

namespace gd {
namespace {

namespace fs = std::filesystem;

ProjectRecord Titled(const std::string& title) {
  ProjectRecord project = ProjectRecord::NewProject();
  project.title = title;
  return project;
}

// The iterator throws when the folder does not exist, so the check for an empty set after
// RemoveCopy also needs the folder itself to stay.
std::set<std::string> NamesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

void Touch(const fs::path& path) { std::ofstream(path, std::ios::binary) << "lock"; }

class RecoveryTest : public ::testing::Test {
 protected:
  fs::path Folder() const { return dir_ / "Recovery"; }
  testing::TempDir dir_;
  std::set<fs::path> held_;
  // Looks into held_ at the time of the call, so a lock inserted after the fixture is built still
  // counts as held.
  std::function<bool(const fs::path&)> held = [this](const fs::path& lock) { return held_.count(lock) > 0; };
};

TEST_F(RecoveryTest, ACopyIsTheProjectAndTheNameOfItsFileAndGoesWhenRemoved) {
  RecoveryFolder mine(Folder(), "b1");
  ASSERT_TRUE(mine.Write(Titled("Harbour"), "C:\\Projects\\Harbour.gdk"));
  ASSERT_TRUE(mine.Write(Titled("Harbour Lights"), "C:\\Projects\\Harbour.gdk"));  // replaced, not added
  EXPECT_EQ(NamesIn(Folder()), (std::set<std::string>{"b1.gdk", "b1.origin"}));
  const auto read = ReadProjectFile(Folder() / "b1.gdk");
  ASSERT_TRUE(read.project);
  EXPECT_EQ(read.project->title, "Harbour Lights");
  mine.RemoveCopy();
  EXPECT_TRUE(NamesIn(Folder()).empty());
}

TEST_F(RecoveryTest, OnlyCopiesWhoseBuilderIsGoneAreLeftBehindNewestFirst) {
  RecoveryFolder crashed(Folder(), "old");
  ASSERT_TRUE(crashed.Write(Titled("Old"), ""));
  RecoveryFolder later(Folder(), "later");
  ASSERT_TRUE(later.Write(Titled("Later"), "D:\\Later.gdk"));
  // The two copies are written moments apart and could carry the same time. Setting one back an
  // hour makes newest first a definite order.
  fs::last_write_time(Folder() / "old.gdk", fs::last_write_time(Folder() / "later.gdk") - std::chrono::hours(1));
  Touch(Folder() / "later.lock");  // the lock of a builder that lost its power: nobody holds it
  RecoveryFolder running(Folder(), "running");
  ASSERT_TRUE(running.Write(Titled("Running"), ""));
  Touch(running.LockFile());
  held_.insert(running.LockFile());

  RecoveryFolder starting(Folder(), "new");
  const std::vector<RecoveryCopy> left = starting.LeftBehind(held);
  // Three copies lie in the folder, but the lock of "running" is in held_, which leaves "later"
  // and "old".
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0].key, "later");
  EXPECT_EQ(left[0].originalFile, "D:\\Later.gdk");
  EXPECT_EQ(left[1].key, "old");
  EXPECT_EQ(left[1].originalFile, "");
  EXPECT_FALSE(fs::exists(Folder() / "later.lock")) << "a lock nobody holds goes";
  EXPECT_TRUE(fs::exists(running.LockFile()));
  // The builder's own copy is never its own leftover.
  EXPECT_TRUE(RecoveryFolder(Folder(), "running").LeftBehind(held).size() == 2u);
}

TEST_F(RecoveryTest, ADiscardedCopyGoesWithItsNameAndLock) {
  RecoveryFolder crashed(Folder(), "a");
  ASSERT_TRUE(crashed.Write(Titled("A"), "C:\\A.gdk"));
  Touch(crashed.LockFile());
  RecoveryFolder mine(Folder(), "c");
  ASSERT_TRUE(mine.Write(Titled("C"), ""));
  const std::vector<RecoveryCopy> left = mine.LeftBehind(held);
  ASSERT_EQ(left.size(), 1u);
  mine.Discard(left[0]);
  EXPECT_EQ(NamesIn(Folder()), (std::set<std::string>{"c.gdk", "c.origin"}));
  EXPECT_EQ(mine.OwnCopy(), Folder() / "c.gdk");
}

TEST_F(RecoveryTest, NoFolderYetMeansNothingLeftBehind) {
  EXPECT_TRUE(RecoveryFolder(Folder(), "x").LeftBehind(held).empty());
  // Nothing is compared here: the call passes by not throwing although there is no folder.
  RecoveryFolder(Folder(), "x").RemoveCopy();
}

}  // namespace
}  // namespace gd
