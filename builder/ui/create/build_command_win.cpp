#include "builder/ui/create/build_command_win.h"

#include <string>
#include <vector>

#include "builder/compile/build_messages.h"
#include "builder/compile/stop_running_copy.h"
#include "builder/compile/wic_picture_loader.h"
#include "builder/compile/write_package.h"
#include "builder/project/languages.h"
#include "builder/project/missing_files.h"
#include "builder/project/stored_path.h"
#include "builder/ui/create/build_progress_window.h"
#include "builder/ui/create/build_target_dialog.h"
#include "builder/ui/session/project_session.h"
#include "builder/ui/create/screensaver_install.h"
#include "builder/ui/create/unreadable_files_dialog.h"
#include "draw/win/system_info.h"
#include "media/media_player.h"
#include "package/code_page_text.h"
#include "package/utf8_text.h"
#include "win/system_folders.h"

namespace gd {

namespace {

void ShowMessage(HWND owner, std::string_view text, UINT icon) {
  MessageBoxW(owner, WideFromUtf8(text).c_str(), WideFromUtf8(kApplicationTitle).c_str(), MB_OK | icon);
}

// The main window takes no input while a build writes; it is enabled again
// before the progress window goes, so it is the one activated then.
class DisabledWhileBuilding {
 public:
  explicit DisabledWhileBuilding(HWND window) : window_(window) { EnableWindow(window_, FALSE); }
  ~DisabledWhileBuilding() { EnableWindow(window_, TRUE); }
  DisabledWhileBuilding(const DisabledWhileBuilding&) = delete;
  DisabledWhileBuilding& operator=(const DisabledWhileBuilding&) = delete;

 private:
  HWND window_;
};

}  // namespace

void WindowBuildHost::StopMedia() { setup_.pages->Player().Close(); }

bool WindowBuildHost::AskYesNo(std::string_view question) {
  return setup_.pages->Ask(question, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void WindowBuildHost::ShowError(const std::string& message) { setup_.pages->Ask(message, MB_OK | MB_ICONERROR); }

bool WindowBuildHost::FileExists(const std::string& path) { return PathExists(path); }

bool WindowBuildHost::FolderExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(StoredPath(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::filesystem::path WindowBuildHost::TempFolder() {
  const std::filesystem::path folder = win::SystemTempFolder();
  return folder.empty() ? std::filesystem::temp_directory_path() : folder;
}

std::optional<std::string> WindowBuildHost::ChooseTarget(BuildKind kind, const std::string& proposed,
                                                         SaveOptions& options) {
  return ChooseBuildTarget(setup_.owner, kind, proposed, &options);
}

void WindowBuildHost::DeleteStoredSettings(const std::string& keyBelowCurrentUser) {
  // The runtime reads its title as code-page text; its key is named so.
  RegDeleteTreeW(HKEY_CURRENT_USER, WideFromCodePage(keyBelowCurrentUser).c_str());
}

int WindowBuildHost::Build(BuildKind kind, const std::filesystem::path& target) {
  // The same environment as gdbuild.exe's: the same project builds to the same bytes.
  const WicPictureLoader pictures;
  BuildEnvironment env;
  env.builderFolder = setup_.programFolder;
  env.tempFolder = TempFolder();
  env.languagesFolder = LanguagesFolder(false, env.builderFolder, GetAppDataFolder());
  env.pictures = &pictures;
  env.stopRunningCopy = StopRunningCopy;
  const ProjectRecord project = Gather(setup_.pages->Session().Pages());

  int result = kBuildWriteFailed;
  // Files that cannot be read do not stop the build; they are listed once it ends.
  std::vector<std::string> unreadable;
  {
    BuildProgressWindow progress;
    const DisabledWhileBuilding disabled(setup_.owner);
    progress.Open(setup_.owner);
    BuildEvents events;
    events.setMaximum = [&progress](int maximum) { progress.SetMaximum(maximum); };
    events.step = [&progress] { progress.Step(); };
    events.report = [&unreadable](const std::string& message) { unreadable.push_back(message); };
    events.cancelled = [&progress] { return progress.CancelRequested(); };
    try {
      result = WritePackage(project, kind, target, env, events);
    } catch (...) {
      result = kBuildWriteFailed;
    }
    if (result != kBuildOk && result != kBuildCancelled) progress.Fill();
  }
  // A build the user stopped ends without a word.
  if (result == kBuildCancelled) return result;
  if (!unreadable.empty()) ShowUnreadableFiles(setup_.owner, UnreadableFilesMessage(unreadable));
  if (result != kBuildOk) ShowMessage(setup_.owner, BuildResultMessage(result), MB_ICONERROR);
  return result;
}

void WindowBuildHost::Run(const std::filesystem::path& program, std::string_view arguments) {
  std::wstring commandLine = L"\"" + program.wstring() + L"\"";
  if (!arguments.empty()) commandLine += L" " + WideFromUtf8(arguments);
  const std::wstring folder = program.parent_path().wstring();
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.empty() ? nullptr : folder.c_str(), &startup, &process))
    return;
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
}

void WindowBuildHost::Install(const std::filesystem::path& screensaver) { InstallScreensaver(setup_.owner, screensaver); }

}  // namespace gd
