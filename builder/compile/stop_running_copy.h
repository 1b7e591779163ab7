// Frees a screensaver file that a running copy of it still holds.
#pragma once

#include <filesystem>

namespace gd {

// Ends the first running process whose program file name (lower case, without
// folder) equals the target's file name or its short 8.3 name; then closes an
// open "Display Properties" window and waits for it at most 2 s, and 200 ms
// more. Windows only.
void StopRunningCopy(const std::filesystem::path& target);

}  // namespace gd
