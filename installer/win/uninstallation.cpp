/*
 * Takes an installation apart by its log. Uninstall reads the log in the data folder, UndoLog
 * walks the entries backwards, and only when that reports success do the language file, the log
 * and the uninstaller go. A failed undo therefore leaves the log where it is, so the removal can
 * be run again. Entries are checked before use: a file needs the extension of its kind, and a
 * registry entry must be a single key name.
 */
#include "installer/win/uninstallation.h"

#include <windows.h>

#include <vector>

#include "installer/win/install_places.h"
#include "installer/win/installer_texts.h"
#include "installer/win/installation.h"
#include "win/registry_key.h"
#include "package/binary_file.h"
#include "package/code_page_text.h"
#include "package/language_table.h"
#include "package/utf8_text.h"
#include "win/system_folders.h"

namespace gd::installer {

namespace {

// Adds the separator only where it is missing: "C:\" and "a" give "C:\a", not "C:\\a". An empty
// folder leaves the part as it is.
std::wstring Join(std::wstring folder, const std::wstring& part) {
  if (!folder.empty() && folder.back() != L'\\') folder += L'\\';
  return folder + part;
}

// The length test must come first: with a text shorter than the ending, the pointer would start
// before the text.
bool EndsWithNoCase(const std::wstring& text, const std::wstring& end) {
  return text.size() >= end.size() &&
         CompareStringOrdinal(text.c_str() + text.size() - end.size(), static_cast<int>(end.size()), end.c_str(),
                              static_cast<int>(end.size()), TRUE) == CSTR_EQUAL;
}

// Compares spelling only, ignoring case; a long and a short name of one file differ here, which is
// why ClearScreensaverSetting tries both. An empty path matches nothing, so a failed ShortPath
// cannot match either.
bool SamePath(const std::wstring& a, const std::wstring& b) {
  return !a.empty() && CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The call returns 0 on failure, and the size it needs when the buffer is too small, so only a
// result between the two is a length. The file must still exist for its short name to be found.
std::wstring ShortPath(const std::wstring& path) {
  wchar_t shortPath[MAX_PATH] = {};
  const DWORD n = GetShortPathNameW(path.c_str(), shortPath, MAX_PATH);
  return n > 0 && n < MAX_PATH ? std::wstring(shortPath, n) : std::wstring{};
}

// The user's screensaver is cleared only while it names a file this
// installation made, under its long or short name.
void ClearScreensaverSetting(const UninstallLog& log) {
  win::RegistryKey desktop = win::RegistryKey::Open(HKEY_CURRENT_USER, L"Control Panel\\Desktop", KEY_READ | KEY_WRITE);
  if (!desktop) return;
  const std::wstring current = desktop.String(L"SCRNSAVE.EXE");
  if (current.empty()) return;
  for (const auto& e : log.entries) {
    const std::wstring value = WideFromUtf8(e.value);
    const bool names = (e.kind == UninstallLog::Kind::kScreensaverSetting && SamePath(current, value)) ||
                       (e.kind == UninstallLog::Kind::kFile && (SamePath(current, value) ||
                                                                 SamePath(current, ShortPath(value))));
    if (names) {
      desktop.DeleteValue(L"SCRNSAVE.EXE");
      return;
    }
  }
}

// The value reads "scope:name"; "user:Saver" gives the scope "user" and the key "Saver". A
// malformed value returns true: nothing is deleted, and the undo does not count as failed.
bool RemoveUninstallEntry(const std::string& value) {
  const size_t colon = value.find(':');
  if (colon == std::string::npos) return true;
  const std::string scope = value.substr(0, colon);
  const std::wstring name = WideFromUtf8(value.substr(colon + 1));
  // One key of the list, never a path that reaches elsewhere.
  if (name.empty() || name.find(L'\\') != std::wstring::npos || (scope != "machine" && scope != "user")) return true;
  const HKEY root = scope == "machine" ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
  const std::wstring path = std::wstring(kUninstallListKey) + L"\\" + name;
  RegDeleteKeyW(root, path.c_str());
  // What counts is whether the key can still be opened, not the result of the deletion, so an
  // entry that was already gone is a success.
  return !win::RegistryKey::Open(root, path, KEY_READ);
}

}  // namespace

UninstallLog ReadUninstallLog(const std::wstring& path) {
  const InputFile file = InputFile::Open(std::filesystem::path(path));
  // A log is a few lines; a huge one is not ours.
  if (!file.IsOpen() || file.Size() > (1 << 20)) return {};
  // The size limit above, 1,048,576 bytes, also bounds this allocation.
  std::vector<uint8_t> bytes(static_cast<size_t>(file.Size()));
  if (!file.ReadAt(0, bytes)) return {};
  return UninstallLog::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool UndoLog(const UninstallLog& log) {
  // Must run before the loop: matching the setting by short name needs the file, which the loop
  // deletes.
  ClearScreensaverSetting(log);
  bool ok = true;
  // Backwards, so that a folder logged before its contents is tried once they are gone.
  for (auto it = log.entries.rbegin(); it != log.entries.rend(); ++it) {
    const std::wstring path = WideFromUtf8(it->value);
    switch (it->kind) {
      // A failed deletion counts only while the file still exists; one the user removed earlier is
      // no failure. A path with another extension is passed over without failing the undo.
      case UninstallLog::Kind::kFile:
        // Only what an installation writes: a screensaver, a shortcut.
        if (EndsWithNoCase(path, L".scr") && !DeleteFileW(path.c_str()) && Exists(path)) ok = false;
        break;
      case UninstallLog::Kind::kShortcut:
        if (EndsWithNoCase(path, L".lnk") && !DeleteFileW(path.c_str()) && Exists(path)) ok = false;
        break;
      case UninstallLog::Kind::kFolder:
        // Only when empty: the user's own files stay, and so does their folder.
        RemoveDirectoryW(path.c_str());
        break;
      case UninstallLog::Kind::kUninstallEntry:
        if (!RemoveUninstallEntry(it->value)) ok = false;
        break;
      // Nothing to undo here: a title is only information, and the setting was dealt with before
      // the loop.
      case UninstallLog::Kind::kTitle:
      case UninstallLog::Kind::kScreensaverSetting:
        break;
    }
  }
  return ok;
}

UninstallOutcome Uninstall(const std::wstring& dataFolder, const std::filesystem::path& runningProgram) {
  const std::wstring logPath = Join(dataFolder, kUninstallLogName);
  if (!Exists(logPath)) return {false, Text("The screensaver is not installed on this computer.")};
  const UninstallLog log = ReadUninstallLog(logPath);
  if (!UndoLog(log)) return {false, Text("Some parts of the screensaver could not be removed.")};

  DeleteFileW(Join(dataFolder, kLanguageFileName).c_str());
  DeleteFileW(logPath.c_str());
  const std::wstring uninstaller = Join(dataFolder, kUninstallerName);
  // A program started from elsewhere does not lock the uninstaller's file, so the plain deletion
  // below is enough then.
  if (SamePath(runningProgram.wstring(), uninstaller)) {
    // The process id keeps uninstallers running at the same time from parking under one name.
    const std::wstring parked = (win::SystemTempFolder() / (L"gd-uninstall-" + std::to_wstring(GetCurrentProcessId()) +
                                                            L".exe")).wstring();
    // Without the flag that allows copying, a move to another volume fails. The file is then
    // marked for deletion where it stands, and its folder, not being empty, stays too.
    if (MoveFileExW(uninstaller.c_str(), parked.c_str(), MOVEFILE_REPLACE_EXISTING))
      MoveFileExW(parked.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
    else
      MoveFileExW(uninstaller.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
  } else {
    DeleteFileW(uninstaller.c_str());
  }
  RemoveDirectoryW(dataFolder.c_str());
  // The shared parent goes with the last screensaver in it.
  const size_t cut = dataFolder.find_last_of(L'\\');
  // For "C:\Data\Saver" this tries "C:\Data", which Windows refuses to remove while anything is in
  // it. The folder must come without a trailing backslash, or the cut would only yield the same
  // folder again.
  if (cut != std::wstring::npos) RemoveDirectoryW(dataFolder.substr(0, cut).c_str());
  return {true, {}};
}

}  // namespace gd::installer
