// Program entry of the runtime.
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "package/utf8_text.h"
#include "saver/app/run_mode.h"
#include "saver/app/screensaver_window.h"
#include "win/command_line.h"
#include "win/startup_clock.h"
#include "win/system_folders.h"
#include "winui/message_loop.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const gd::StartupClock clock;
  const std::filesystem::path program = gd::win::ProgramPath();
  const gd::RunRequest request = gd::DecideRunMode(gd::Utf8FromPath(program), gd::win::CommandLineArguments());

  gd::ScreensaverWindow window(request, program, clock);
  bool running = false;
  try {
    running = window.Start();
  } catch (...) {
    // A failure while creating the window does not stop the program by itself.
    running = window.Handle() != nullptr;
  }
  if (!running) return 1;

  return gd::win::RunMessageLoop([&window](MSG& msg) { return window.PreTranslateMessage(msg); });
}
