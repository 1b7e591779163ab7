// Program entry of the runtime.
#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "package/utf8_text.h"
#include "saver/app/run_mode.h"
#include "saver/window/screensaver_window.h"
#include "win/startup_clock.h"
#include "win/system_folders.h"
#include "winui/message_loop.h"

namespace {

std::vector<std::string> Arguments() {
  int count = 0;
  LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> args;
  for (int i = 1; argv && i < count; ++i) args.push_back(gd::Utf8FromWide(argv[i]));
  LocalFree(argv);
  return args;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const gd::StartupClock clock;
  const std::wstring program = gd::win::ProgramPath().wstring();
  const gd::RunRequest request = gd::DecideRunMode(gd::Utf8FromWide(program), Arguments());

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
