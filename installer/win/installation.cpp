/*
 * Carries out an installation from a finished plan. Install copies the screensaver out of the
 * setup file, puts the setup's own program part into a data folder as the uninstaller, and adds
 * the registry entry and shortcuts the plan asks for. What it makes goes into an UninstallLog,
 * which is saved as the last step and, if a step fails, is used to undo the earlier ones.
 * SetAsScreensaver extends that saved log, so it belongs after a successful Install;
 * StartScreensaver needs only the path.
 */
#include "installer/win/installation.h"

#include <windows.h>

#include <vector>

#include "installer/core/install_target.h"
#include "installer/core/uninstall_log.h"
#include "installer/win/install_places.h"
#include "installer/win/installer_texts.h"
#include "win/registry_key.h"
#include "installer/win/shell_link.h"
#include "installer/win/uninstallation.h"
#include "package/binary_file.h"
#include "package/language_table.h"
#include "package/code_page_text.h"
#include "package/utf8_text.h"

namespace gd::installer {

namespace {

// Copying a block at a time keeps memory use small and gives the progress its steps: 2.5 MiB are
// copied as 1, 1 and 0.5 MiB.
constexpr int64_t kChunk = 1 << 20;

std::wstring Join(std::wstring folder, const std::wstring& part) {
  if (!folder.empty() && folder.back() != L'\\') folder += L'\\';
  return folder + part;
}

// Cuts at the last dot only, so "Harbour.v2.scr" gives "Harbour.v2"; a name without a dot is kept
// whole.
std::wstring Stem(const std::wstring& fileName) { return fileName.substr(0, fileName.rfind(L'.')); }

// `length` bytes of the setup at `offset`, written as `target` through a
// temporary file beside it; `done` counts the bytes for the progress.
bool WriteThroughTemporary(const InputFile& setup, int64_t offset, int64_t length, const std::wstring& target,
                           const std::function<void(int64_t copied)>& done) {
  // Being in the same folder, the temporary file can take the target's place by a plain rename. An
  // existing target stays whole until the new bytes are complete.
  const std::wstring temporary = target + L".gdpart";
  bool ok = true;
  {
    OutputFile out = OutputFile::Create(std::filesystem::path(temporary));
    ok = out.IsOpen();
    std::vector<uint8_t> buffer;
    for (int64_t at = 0; ok && at < length; at += kChunk) {
      buffer.resize(static_cast<size_t>(std::min(kChunk, length - at)));
      ok = setup.ReadAt(offset + at, buffer) && out.Write(buffer);
      if (ok && done) done(at + static_cast<int64_t>(buffer.size()));
    }
    // Close stands first so that it runs even after a failed write, and a failure to close fails
    // the copy too.
    ok = out.Close() && ok;
  }
  if (ok) ok = MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  // Covers a failed move as well as a failed copy, so no ".gdpart" file is left behind.
  if (!ok) DeleteFileW(temporary.c_str());
  return ok;
}

bool WriteTextFile(const std::wstring& path, const std::string& text) {
  OutputFile out = OutputFile::Create(std::filesystem::path(path));
  const bool written = out.IsOpen() && out.Write(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  return out.Close() && written;
}

// One object serves one installation: the log and the result gather up during Run and are not
// reset.
class Installation {
 public:
  Installation(const InstallPlan& plan, const std::function<void(int)>& progress)
      : plan_(plan), progress_(progress) {}

  InstallResult Run() {
    // Both paths are set before the steps start, because the steps and the clean-up after a
    // failure build on them.
    result_.screensaverPath = Join(plan_.destination, plan_.fileName);
    result_.dataFolder = UninstallDataFolder(plan_.machineWide, Stem(plan_.fileName));
    log_.Add(UninstallLog::Kind::kTitle, Utf8FromWide(plan_.title));
    if (Steps()) {
      result_.ok = true;
    } else {
      // The uninstaller, its language file and the saved log have no log entries of their own, so
      // they are deleted by name. The data folder is tried once more afterwards, since
      // RemoveDirectoryW takes only an empty folder and those files may have kept it in place.
      UndoLog(log_);
      DeleteFileW(Join(result_.dataFolder, kUninstallerName).c_str());
      DeleteFileW(Join(result_.dataFolder, kLanguageFileName).c_str());
      DeleteFileW(Join(result_.dataFolder, kUninstallLogName).c_str());
      RemoveDirectoryW(result_.dataFolder.c_str());
    }
    return result_;
  }

 private:
  // Returns false so that a step can report and stop in one expression, as in "ok || Fail(...)".
  // The message is the sentence with the path or key concerned on the next line.
  bool Fail(std::string_view english, const std::wstring& what) {
    result_.message = Text(english) + L"\r\n" + what;
    return false;
  }

  bool MakeFolders(const std::wstring& folder) {
    std::vector<std::wstring> created;
    const bool ok = CreateFolders(folder, created);
    // Logged even when CreateFolders failed, so that parents made before the failure are undone.
    // Folders that were there already are not in the list and so are not removed.
    for (const auto& f : created) log_.Add(UninstallLog::Kind::kFolder, Utf8FromWide(f));
    return ok || Fail("This folder cannot be created:", folder);
  }

  // Each step relies on the ones before it, and the first failure ends the sequence with its
  // message set; Run does the undoing.
  bool Steps() {
    const InputFile setup = InputFile::Open(plan_.setupFile);
    if (!setup.IsOpen()) return Fail("The setup file cannot be read:", plan_.setupFile.wstring());
    Progress(0);

    if (!MakeFolders(plan_.destination)) return false;
    const int64_t total = plan_.screensaverSize;
    // The screensaver takes the first 80 percent: for 3 MiB the blocks report 26, 53 and 80. The
    // multiplication is done in 64 bits, and a total of 0 is replaced by 1 as the divisor.
    const auto copied = [&](int64_t n) { Progress(static_cast<int>(n * 80 / (total > 0 ? total : 1))); };
    if (!WriteThroughTemporary(setup, plan_.screensaverOffset, plan_.screensaverSize, result_.screensaverPath, copied))
      return Fail("The screensaver cannot be written to this place:", result_.screensaverPath);
    // Logged only once the file is in place, so a failed copy does not make the undo delete a file
    // that was there before.
    log_.Add(UninstallLog::Kind::kFile, Utf8FromWide(result_.screensaverPath));

    if (!MakeFolders(result_.dataFolder)) return false;
    const std::wstring uninstaller = Join(result_.dataFolder, kUninstallerName);
    // The first stubSize bytes are the installer program without what it carries; started with
    // "/uninstall", the same program removes the installation.
    if (!WriteThroughTemporary(setup, 0, plan_.stubSize, uninstaller, nullptr))
      return Fail("The uninstaller cannot be written to this place:", uninstaller);
    if (!plan_.languageData.empty() && !WriteTextFile(Join(result_.dataFolder, kLanguageFileName), plan_.languageData))
      return Fail("The uninstaller cannot be written to this place:", result_.dataFolder);
    Progress(85);

    if (plan_.addRemoveEntry && !AddUninstallEntry(uninstaller)) return false;
    Progress(90);
    if (plan_.startMenuShortcuts && !AddStartMenuShortcuts(uninstaller)) return false;
    if (plan_.desktopShortcut && !AddDesktopShortcut()) return false;
    // Saved after the last step that adds entries, so the file lists them all; until then the log
    // exists only in memory.
    if (!SaveLog()) return false;
    Progress(100);
    return true;
  }

  bool SaveLog() {
    const std::wstring path = Join(result_.dataFolder, kUninstallLogName);
    return WriteTextFile(path, log_.Format()) || Fail("The uninstaller cannot be written to this place:", path);
  }

  bool AddUninstallEntry(const std::wstring& uninstaller) {
    const std::wstring name = L"Glimmerdeck " + Stem(plan_.fileName);
    const HKEY root = plan_.machineWide ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    const std::wstring path = std::wstring(kUninstallListKey) + L"\\" + name;
    win::RegistryKey key = win::RegistryKey::Create(root, path);
    if (!key) return Fail("The entry in the list of installed programs cannot be made:", path);
    // Logged before the values are written, so a key left half filled by a failure below is undone
    // too. The prefix tells which registry root holds it.
    log_.Add(UninstallLog::Kind::kUninstallEntry, (plan_.machineWide ? "machine:" : "user:") + Utf8FromWide(name));
    // The quotes keep a path with blanks together as one program name.
    const std::wstring quoted = L"\"" + uninstaller + L"\" /uninstall";
    // Adding 1023 rounds up to whole kilobytes: 1,800,000 bytes give 1758, not 1757.
    const DWORD sizeKb = static_cast<DWORD>((plan_.screensaverSize + plan_.stubSize + 1023) / 1024);
    // The chain stops at the first value that cannot be written. NoModify and NoRepair tell
    // Windows to offer removal only.
    const bool ok = key.SetString(L"DisplayName", plan_.title) && key.SetString(L"Publisher", plan_.publisher) &&
                    key.SetString(L"URLInfoAbout", plan_.website) &&
                    key.SetString(L"DisplayIcon", result_.screensaverPath) &&
                    key.SetString(L"InstallLocation", plan_.destination) &&
                    key.SetString(L"UninstallString", quoted) &&
                    key.SetString(L"QuietUninstallString", quoted + L" /S") && key.SetDword(L"EstimatedSize", sizeKb) &&
                    key.SetDword(L"NoModify", 1) && key.SetDword(L"NoRepair", 1);
    return ok || Fail("The entry in the list of installed programs cannot be made:", path);
  }

  bool AddLink(const std::wstring& link, const ShellLinkArgs& args) {
    if (!CreateShellLink(link, args)) return Fail("This shortcut cannot be made:", link);
    log_.Add(UninstallLog::Kind::kShortcut, Utf8FromWide(link));
    return true;
  }

  // Makes a folder named after the screensaver with two links, for example "Harbour Lights
  // Settings.lnk" and "Uninstall Harbour Lights.lnk". The folder is logged before the links, so
  // undoing from the last entry back empties it before its own turn comes. "/c" is the standard
  // switch that opens a screensaver's settings.
  bool AddStartMenuShortcuts(const std::wstring& uninstaller) {
    const std::wstring stem = Stem(plan_.fileName);
    const std::wstring folder = Join(StartMenuProgramsFolder(plan_.machineWide), stem);
    if (!MakeFolders(folder)) return false;
    return AddLink(Join(folder, stem + L" " + Text("Settings") + L".lnk"),
                   {result_.screensaverPath, L"/c", plan_.title, plan_.destination, result_.screensaverPath}) &&
           AddLink(Join(folder, Text("Uninstall") + L" " + stem + L".lnk"),
                   {uninstaller, L"/uninstall", plan_.title, result_.dataFolder, result_.screensaverPath});
  }

  bool AddDesktopShortcut() {
    const std::wstring link = Join(DesktopFolder(plan_.machineWide), Stem(plan_.fileName) + L".lnk");
    // "/s" is the standard switch that makes a screensaver run at once.
    return AddLink(link, {result_.screensaverPath, L"/s", plan_.title, plan_.destination, result_.screensaverPath});
  }

  void Progress(int percent) {
    // The callback may be empty, and calling an empty std::function would throw.
    if (progress_) progress_(percent);
  }

  // The plan and the callback are only referred to, so both must outlive the object; Install
  // ensures this by running it within one expression.
  const InstallPlan& plan_;
  const std::function<void(int)>& progress_;
  UninstallLog log_;
  InstallResult result_;
};

}  // namespace

InstallResult Install(const InstallPlan& plan, const std::function<void(int)>& progress) {
  return Installation(plan, progress).Run();
}

bool SetAsScreensaver(const InstallResult& installed) {
  wchar_t shortPath[MAX_PATH] = {};
  const DWORD n = GetShortPathNameW(installed.screensaverPath.c_str(), shortPath, MAX_PATH);
  // If no short path can be had, or it does not fit the buffer, the full path is used instead.
  const std::wstring path = n > 0 && n < MAX_PATH ? std::wstring(shortPath, n) : installed.screensaverPath;
  win::RegistryKey desktop = win::RegistryKey::Create(HKEY_CURRENT_USER, L"Control Panel\\Desktop");
  if (!desktop || !desktop.SetString(L"SCRNSAVE.EXE", path) || !desktop.SetString(L"ScreenSaveActive", L"1"))
    return false;
  // The uninstaller removes the setting only while it still names this file.
  const std::wstring logPath = Join(installed.dataFolder, kUninstallLogName);
  // The saved log is read, extended and written back whole. The new entry holds the path exactly
  // as set, short or long, because the uninstaller compares against it. Coming last, it is also
  // the first to be undone.
  UninstallLog log = ReadUninstallLog(logPath);
  log.Add(UninstallLog::Kind::kScreensaverSetting, Utf8FromWide(path));
  return WriteTextFile(logPath, log.Format());
}

bool StartScreensaver(const std::wstring& screensaverPath) {
  // CreateProcessW may change the command line it is given, so this is a writable string of its
  // own and not a constant.
  std::wstring command = L"\"" + screensaverPath + L"\" /s";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(screensaverPath.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process))
    return false;
  // Closing the handles does not end the screensaver; the function returns without waiting, so
  // true means only that the process was started.
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

}  // namespace gd::installer
