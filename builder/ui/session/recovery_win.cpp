/*
 * Supplies the Windows side of recovery: the folder, a key for this process and the lock that
 * shows other builders it is running. The lock rests on an open handle, not on the file's
 * contents, so it ends with the process even after a crash.
 */
#include "builder/ui/session/recovery_win.h"

#include <shlobj.h>

#include "win/system_folders.h"

namespace gd {

std::filesystem::path UserRecoveryFolder() {
  const std::filesystem::path local = win::ShellFolder(CSIDL_LOCAL_APPDATA);
  // An empty path stays empty; appending to it would give a folder relative to the current
  // directory.
  return local.empty() ? local : local / L"Glimmerdeck" / L"Recovery";
}

// Windows reuses process ids, so the start time is added to tell this process from an earlier one
// with the same id.
std::string ThisBuildersRecoveryKey() {
  FILETIME created{}, exited{}, kernel{}, user{};
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  const ULONGLONG started = (static_cast<ULONGLONG>(created.dwHighDateTime) << 32) | created.dwLowDateTime;
  return "builder-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(started);
}

RecoveryLock::RecoveryLock(const std::filesystem::path& lock) {
  std::error_code ec;
  std::filesystem::create_directories(lock.parent_path(), ec);
  // Shared with nobody: while it is open no other process can open or delete it.
  handle_ = CreateFileW(lock.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                        FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
}

RecoveryLock::~RecoveryLock() {
  // Closing the handle also deletes the file, as it was opened with delete on close.
  if (Held()) CloseHandle(handle_);
}

bool HeldByARunningBuilder(const std::filesystem::path& lock) {
  // The deletion is itself the test: it succeeds when nobody has the lock open, and clears the
  // stale file at once. Errors such as a missing file count as not held.
  if (DeleteFileW(lock.c_str())) return false;
  const DWORD error = GetLastError();
  return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED;
}

}  // namespace gd
