// Where this user's recovery copies live and how a running builder marks its
// own (see recovery.h): a lock file held open for as long as the builder runs,
// which no other process can delete meanwhile.
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>

namespace gd {

// <the user's local application data>\Glimmerdeck\Recovery; empty when the
// shell cannot tell where that is.
std::filesystem::path UserRecoveryFolder();

// A key of this builder's own: its process id and the moment it started.
std::string ThisBuildersRecoveryKey();

class RecoveryLock {
 public:
  // Creates and holds `lock` (its folder made first); the system deletes it
  // when the builder ends, whichever way it ends.
  explicit RecoveryLock(const std::filesystem::path& lock);
  ~RecoveryLock();
  RecoveryLock(const RecoveryLock&) = delete;
  RecoveryLock& operator=(const RecoveryLock&) = delete;
  bool Held() const { return handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_ = INVALID_HANDLE_VALUE;
};

// Whether a running builder still holds `lock`: such a file cannot be deleted.
// One nobody holds is deleted on the way.
bool HeldByARunningBuilder(const std::filesystem::path& lock);

}  // namespace gd
