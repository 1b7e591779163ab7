// Making a built screensaver the one the system runs, as "Install into Display
// Properties" promises.
#pragma once

#include <windows.h>

#include <filesystem>

namespace gd {

enum class InstallRoute {
  kShell,            // the shell's "install" verb took the file (the display settings open)
  kDesktopSettings,  // no handler for the verb: the file was made the current screensaver directly
  kFailed,
};

// Hands the file to the shell with the "install" verb. Where no program
// handles that verb (Wine has none), does what the display settings would:
// the per-user desktop settings name the file (by its short path, as the
// system starts it by that command line) and the system's screensaver switch
// is turned on.
InstallRoute InstallScreensaver(HWND owner, const std::filesystem::path& screensaver);

}  // namespace gd
