// Two small system queries of the builder (Windows only).
#pragma once

#include <filesystem>

namespace gd {

// The running Windows' version code (draw/windows_version.h), from the version the
// kernel reports (not the one a program without a compatibility manifest is told);
// -1 when the query fails.
int GetWindowsVersion();

// The current user's roaming application-data folder as the shell reports it, or
// an empty path when the shell cannot tell.
std::filesystem::path GetAppDataFolder();

}  // namespace gd
