// Program entry of the builder, glimdeck.exe.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "builder/project/languages.h"
#include "builder/ui/frame/main_window.h"
#include "builder/ui/session/remembered_folders.h"
#include "builder/ui/frame/splash_window.h"
#include "draw/win/system_info.h"
#include "package/utf8_text.h"
#include "win/com.h"
#include "win/command_line.h"
#include "win/startup_clock.h"
#include "win/system_folders.h"
#include "winui/control.h"
#include "winui/message_loop.h"

namespace {

// Other programs (an installer, an updater) see that the builder runs by this
// name; it is held, not asked about.
class RunningMarker {
 public:
  // FALSE: the mutex is not owned, as only its name matters. When the name exists already, the
  // call still opens a handle to it, so a second builder starts like the first.
  RunningMarker() : mutex_(CreateMutexW(nullptr, FALSE, L"Glimmerdeck")) {}
  ~RunningMarker() {
    if (mutex_) CloseHandle(mutex_);
  }
  // A copy would close the same handle a second time.
  RunningMarker(const RunningMarker&) = delete;
  RunningMarker& operator=(const RunningMarker&) = delete;

 private:
  HANDLE mutex_;
};

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
  const gd::StartupClock clock;
  const RunningMarker running;
  // The window thread is a COM apartment: the media list hands its rows to
  // screen readers in other processes through it, and the shell's dialogs use it.
  const gd::win::ComScope com;
  gd::win::InitCommonControlClasses();

  auto splash = std::make_unique<gd::SplashWindow>();
  splash->CreateAndPaint();

  const std::string program = gd::Utf8FromPath(gd::win::ProgramPath());
  const std::string programFolder = gd::FolderOfFile(program);
  gd::MainWindow::Setup setup;
  setup.programFolder = programFolder;
  setup.installedLanguages =
      gd::InstalledLanguages(gd::FileNamesIn(gd::LanguagesFolder(false, gd::PathFromUtf8(programFolder), gd::GetAppDataFolder())));
  setup.hideSplash = [&splash] {
    if (splash) splash->Hide();
  };
  setup.firstPainted = [&clock] { clock.Report("main_window_painted"); };

  gd::MainWindow window(std::move(setup));
  if (!window.Create()) return 1;

  ShowWindow(window.Handle(), showCommand == SW_SHOWDEFAULT || showCommand == 0 ? SW_SHOWNORMAL : showCommand);
  SetForegroundWindow(window.Handle());
  UpdateWindow(window.Handle());
  splash.reset();
  if (!window.OfferRecovery()) window.OpenFromCommandLine(gd::win::CommandLineArguments());

  return gd::win::RunMessageLoop([&window](MSG& msg) { return window.TranslateShortcut(msg); });
}
