// Program entry of the installer stub: reads the setup this file carries,
// refuses a damaged one or one that would write outside its folder, and
// installs through the wizard, silently (/S) or removes an installation
// (/uninstall). Exit codes: 0 done, 1 failed, 2 cancelled or a bad argument,
// 3 damaged setup, 4 refused install target.
#include <windows.h>

#include <filesystem>
#include <string>
#include <variant>

#include "installer/core/install_target.h"
#include "installer/core/installer_arguments.h"
#include "installer/core/setup_file.h"
#include "installer/win/install_places.h"
#include "installer/win/installation.h"
#include "installer/win/installer_texts.h"
#include "installer/win/uninstallation.h"
#include "installer/win/wizard.h"
#include "package/binary_file.h"
#include "package/code_page_text.h"
#include "package/language_table.h"
#include "package/utf8_text.h"
#include "win/com.h"
#include "win/command_line.h"
#include "win/system_folders.h"
#include "winui/control.h"

namespace {

using namespace gd;
using namespace gd::installer;

// RunSetup returns the wizard's own result unmapped, so the first three values must stay equal to
// the 0, 1 and 2 that Wizard passes to EndDialog.
enum ExitCode { kDone = 0, kFailed = 1, kCancelled = 2, kDamaged = 3, kRefused = 4 };

// Adds a separator only where one is needed: "C:\A" and "C:\A\" both give "C:\A\b" for the part
// "b", and an empty folder gives the part alone.
std::wstring Join(std::wstring folder, const std::wstring& part) {
  if (!folder.empty() && folder.back() != L'\\') folder += L'\\';
  return folder + part;
}

// True for files and folders alike; a path whose attributes cannot be read counts as absent.
bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Reads a whole file of at most 1 MiB (1 << 20 bytes). A missing, larger or unreadable file gives
// the same empty string as an empty one, so callers cannot tell these apart.
std::string ReadSmallFile(const std::wstring& path) {
  const InputFile file = InputFile::Open(std::filesystem::path(path));
  if (!file.IsOpen() || file.Size() > (1 << 20)) return {};
  std::vector<uint8_t> bytes(static_cast<size_t>(file.Size()));
  return file.ReadAt(0, bytes) ? std::string(bytes.begin(), bytes.end()) : std::string{};
}

// The uninstaller's folder: this program's own, or, for the setup itself run
// with /uninstall, where its installation keeps it.
std::wstring UninstallFolderFor(const std::filesystem::path& program, const SetupReadResult& setup) {
  // Only a program that carries a readable setup looks for its installation by the screensaver's
  // name; otherwise, or when neither folder holds a log, the program's own folder is taken.
  if (const auto* contents = std::get_if<SetupContents>(&setup)) {
    const std::wstring stem = WideFromCodePage(FileStem(contents->record.screensaverName));
    // The machine-wide folder is tried first, so it wins when the same screensaver is installed
    // both ways.
    for (bool machineWide : {true, false}) {
      const std::wstring folder = UninstallDataFolder(machineWide, stem);
      if (Exists(Join(folder, kUninstallLogName))) return folder;
    }
  }
  return program.parent_path().wstring();
}

int RunUninstall(const std::filesystem::path& program, const SetupReadResult& setup, bool silent) {
  const std::wstring folder = UninstallFolderFor(program, setup);
  // The table has to be loaded before the first TextWith below, and before Uninstall deletes the
  // language file from this folder.
  LoadLanguage(ReadSmallFile(Join(folder, kLanguageFileName)), "");
  std::wstring title;
  // The title is fetched now because a successful Uninstall deletes the log, and the closing
  // message still needs it. With several title entries the last one counts; with none the title
  // stays empty.
  for (const auto& e : ReadUninstallLog(Join(folder, kUninstallLogName)).entries)
    if (e.kind == UninstallLog::Kind::kTitle) title = WideFromUtf8(e.value);
  const std::wstring caption = TextWith("%1 Uninstall", title);
  if (!silent && MessageBoxW(nullptr, TextWith("Do you want to remove %1 from your computer?", title).c_str(),
                             caption.c_str(), MB_YESNO | MB_ICONQUESTION) != IDYES)
    return kCancelled;
  const UninstallOutcome outcome = Uninstall(folder, program);
  if (!outcome.ok) {
    ReportError(outcome.message, silent);
    return kFailed;
  }
  if (!silent)
    MessageBoxW(nullptr, TextWith("%1 has been removed from your computer.", title).c_str(), caption.c_str(),
                MB_OK | MB_ICONINFORMATION);
  return kDone;
}

// Runs the checks from cheapest to strictest, arguments, then damage, then install target, and
// each has its own exit code. Installing starts only after all three have passed.
int RunSetup() {
  const InstallerArguments args = ParseInstallerArguments(win::CommandLineArguments());
  // No language table is loaded yet at this point, so the parser's text is shown as it comes.
  if (args.problem) {
    ReportError(WideFromUtf8(*args.problem), args.silent);
    return kCancelled;
  }
  const std::filesystem::path program = win::ProgramPath();
  const SetupReadResult setup = ReadSetup(program);
  // Must come before the damage check: an uninstaller can do its work from the log in its folder
  // without a readable setup in its own file.
  if (args.uninstall) return RunUninstall(program, setup, args.silent);

  if (const auto* damage = std::get_if<SetupDamage>(&setup)) {
    ReportError(WideFromCodePage(SetupDamageMessage(*damage)), args.silent);
    return kDamaged;
  }
  const SetupContents& contents = std::get<SetupContents>(setup);
  LoadLanguage(contents.languageData, "");
  const auto target = CheckInstallTarget(contents.record);
  if (const auto* refusal = std::get_if<std::string>(&target)) {
    ReportError(WideFromCodePage(*refusal) + L"\r\n" + Text("Nothing has been installed."), args.silent);
    return kRefused;
  }
  const InstallTarget& where = std::get<InstallTarget>(target);

  InstallPlan plan;
  // The plan names this program as the source file; the stub size and the screensaver's offset and
  // size below are positions in that same file.
  plan.setupFile = program;
  plan.stubSize = contents.stubSize;
  plan.screensaverOffset = contents.screensaverOffset;
  plan.screensaverSize = contents.screensaverSize;
  // Set before the destination, because the default folder depends on whether the installation is
  // for everyone.
  plan.machineWide = MayInstallForEveryone();
  plan.destination = args.destination ? WideFromUtf8(*args.destination) : DefaultDestination(where, plan.machineWide);
  plan.fileName = WideFromCodePage(where.fileName);
  plan.title = WideFromCodePage(contents.record.title.empty() ? FileStem(where.fileName) : contents.record.title);
  plan.publisher = WideFromCodePage(contents.authorText);
  plan.website = WideFromCodePage(contents.record.website);
  plan.languageData = contents.languageData;
  plan.addRemoveEntry = contents.record.addRemoveEntry;
  plan.startMenuShortcuts = contents.record.startMenuShortcuts;
  plan.desktopShortcut = contents.record.desktopShortcut;

  if (args.silent) {
    const win::ComScope com;
    // No window shows progress here, so the callback is null; the wizard passes one that posts to
    // its window.
    const InstallResult result = Install(plan, nullptr);
    if (!result.ok) {
      ReportError(result.message, true);
      return kFailed;
    }
    return kDone;
  }
  Wizard wizard(plan, WideFromCodePage(contents.readme));
  return wizard.Run();
}

}  // namespace

// COM is initialised here for the whole run, before any dialog opens. A standard exception that
// escapes RunSetup becomes exit code 1 and is reported without a message box.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const win::ComScope com;
  win::InitCommonControlClasses();
  try {
    return RunSetup();
  } catch (const std::exception& e) {
    ReportError(WideFromUtf8(e.what()), true);
    return kFailed;
  }
}
