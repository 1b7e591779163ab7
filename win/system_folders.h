// Where things are on this machine: the running program's own file and the shell's
// special folders.
#pragma once

#include <filesystem>

namespace gd::win {

// The full path of the running program's file (not limited to MAX_PATH); empty
// when the system cannot tell.
std::filesystem::path ProgramPath();

// The shell's folder for a CSIDL_ code (CSIDL_APPDATA, CSIDL_HISTORY, ...) of the
// current user, or an empty path when the shell cannot tell.
std::filesystem::path ShellFolder(int csidl);

// The system's temporary folder (TMP, then TEMP, then the user's profile),
// ending in a separator; an empty path when the system cannot tell.
std::filesystem::path SystemTempFolder();

}  // namespace gd::win
