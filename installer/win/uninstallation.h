// Removes an installation: what its log lists, from the last entry back, the
// user's screensaver setting while it names the removed file, and at last the
// uninstaller with its folder.
#pragma once

#include <filesystem>
#include <string>

#include "installer/core/uninstall_log.h"

namespace gd::installer {

// The log at `path`; empty when it cannot be read.
UninstallLog ReadUninstallLog(const std::wstring& path);

// Undoes the log's entries from the last back (also what a failed installation
// made). Returns false when something listed is still there afterwards.
bool UndoLog(const UninstallLog& log);

struct UninstallOutcome {
  bool ok = false;
  std::wstring message;  // why it failed, for the user
};

// Removes the installation whose uninstaller folder is `dataFolder`. The
// running program may be that folder's uninstaller: it is moved out of the
// folder (a running program's file can be moved, not deleted) and deleted at
// the next start of Windows.
UninstallOutcome Uninstall(const std::wstring& dataFolder, const std::filesystem::path& runningProgram);

}  // namespace gd::installer
