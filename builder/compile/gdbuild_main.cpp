// gdbuild <project file> [--out <path>] [--setup | --preview]: builds a project
// into a screensaver, a setup package or a quick preview screensaver without any
// window, for scripts and servers.
#include <windows.h>

#include <atomic>
#include <iostream>
#include <vector>

#include "builder/compile/headless_build.h"
#include "builder/compile/stop_running_copy.h"
#include "builder/compile/wic_picture_loader.h"
#include "builder/project/languages.h"
#include "draw/win/system_info.h"
#include "win/com.h"
#include "win/system_folders.h"

namespace {

std::filesystem::path TempFolder() {
  const std::filesystem::path folder = gd::win::SystemTempFolder();
  return folder.empty() ? std::filesystem::temp_directory_path() : folder;
}

// Ctrl+C and Ctrl+Break stop the build as the builder's Cancel does. The system
// calls the handler on a thread of its own: it only raises the flag that the
// build asks between and inside members.
std::atomic<bool> cancelled{false};

BOOL WINAPI OnConsoleControl(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
  cancelled.store(true);
  return TRUE;
}

// Paths are printed as UTF-8; a console shows them so only in its UTF-8 code page,
// which is the console's own setting and goes back when the build ends.
struct Utf8Console {
  Utf8Console() : previous(GetConsoleOutputCP()) {
    if (previous != 0) SetConsoleOutputCP(CP_UTF8);
  }
  ~Utf8Console() {
    if (previous != 0) SetConsoleOutputCP(previous);
  }
  UINT previous;
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
  std::vector<std::filesystem::path> args(argv + 1, argv + argc);
  const auto options = gd::ParseHeadlessArgs(args);
  if (!options) {
    std::cerr << gd::kHeadlessUsage << "\n";
    return gd::kHeadlessProjectUnreadable;
  }
  const Utf8Console console;
  const gd::win::ComScope com;
  const gd::WicPictureLoader pictures;
  gd::BuildEnvironment env;
  env.builderFolder = gd::win::ProgramPath().parent_path();
  env.tempFolder = TempFolder();
  env.languagesFolder = gd::LanguagesFolder(false, env.builderFolder, gd::GetAppDataFolder());
  env.pictures = &pictures;
  env.stopRunningCopy = gd::StopRunningCopy;
  SetConsoleCtrlHandler(OnConsoleControl, TRUE);
  return gd::RunHeadlessBuild(*options, env, std::cout, std::cerr, [] { return cancelled.load(); });
}
