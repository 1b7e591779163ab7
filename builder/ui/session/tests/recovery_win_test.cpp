// The lock of a running builder under the real system: held, it cannot be
// deleted and marks its copy as in use; let go, it is gone; a lock left by a
// builder that lost its power (nobody holds it) is found out and deleted.
#include "builder/ui/session/recovery_win.h"

#include <gtest/gtest.h>

#include <fstream>

namespace gd {
namespace {

namespace fs = std::filesystem;

class RecoveryLockTest : public ::testing::Test {
 protected:
  RecoveryLockTest() : folder_(fs::temp_directory_path() / ("gd-recovery-" + std::to_string(GetCurrentProcessId()))) {}
  ~RecoveryLockTest() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  fs::path folder_;
};

TEST_F(RecoveryLockTest, AHeldLockCannotBeTakenAndGoesWithItsHolder) {
  const fs::path lock = folder_ / "Recovery" / "builder-1.lock";
  {
    const RecoveryLock held(lock);
    ASSERT_TRUE(held.Held());
    EXPECT_TRUE(fs::exists(lock));
    EXPECT_TRUE(HeldByARunningBuilder(lock));
    EXPECT_TRUE(HeldByARunningBuilder(lock)) << "asking twice changes nothing";
  }
  EXPECT_FALSE(fs::exists(lock));
}

TEST_F(RecoveryLockTest, ALockNobodyHoldsIsNotHeldAndGoes) {
  fs::create_directories(folder_);
  const fs::path stale = folder_ / "builder-2.lock";
  std::ofstream(stale) << "left by a power cut";
  EXPECT_FALSE(HeldByARunningBuilder(stale));
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_FALSE(HeldByARunningBuilder(folder_ / "never-there.lock"));
}

TEST(RecoveryKeys, AreThisBuildersOwnAndTheFolderIsTheUsers) {
  const std::string key = ThisBuildersRecoveryKey();
  EXPECT_EQ(key.rfind("builder-" + std::to_string(GetCurrentProcessId()) + "-", 0), 0u) << key;
  EXPECT_EQ(key, ThisBuildersRecoveryKey());
  const fs::path folder = UserRecoveryFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.filename(), L"Recovery");
  EXPECT_EQ(folder.parent_path().filename(), L"Glimmerdeck");
}

}  // namespace
}  // namespace gd
