/*
 * Works out the folders an installation uses and creates them. The machineWide flag that the
 * folder functions take selects between the shared shell folders and the user's own, so one
 * installation must pass the same value throughout.
 */
#include "installer/win/install_places.h"

#include <windows.h>
#include <shlobj.h>

#include "win/registry_key.h"
#include "package/code_page_text.h"
#include "win/system_folders.h"

namespace gd::installer {

namespace {

std::wstring Shell(int csidl) { return win::ShellFolder(csidl).wstring(); }

std::wstring Join(std::wstring folder, const std::wstring& part) {
  if (!folder.empty() && folder.back() != L'\\') folder += L'\\';
  return folder + part;
}

}  // namespace

std::wstring SystemFolderPath(SystemFolder folder) {
  if (folder == SystemFolder::kProgramFiles) return Shell(CSIDL_PROGRAM_FILES);
  wchar_t path[MAX_PATH] = {};
  const UINT n = GetWindowsDirectoryW(path, MAX_PATH);
  // On success n is the length without the terminator; for a buffer too small it is the size
  // needed, so such a result counts as failure.
  return n == 0 || n >= MAX_PATH ? std::wstring{} : std::wstring(path, n);
}

bool MayInstallForEveryone() {
  // Asks for the needed right on the real key instead of looking at the user's groups; the key
  // object is dropped at once.
  return static_cast<bool>(win::RegistryKey::Create(HKEY_LOCAL_MACHINE, kUninstallListKey, KEY_CREATE_SUB_KEY));
}

std::wstring DefaultDestination(const InstallTarget& target, bool machineWide) {
  const std::wstring subfolder = WideFromCodePage(target.subfolder);
  if (machineWide) {
    const std::wstring root = SystemFolderPath(target.systemFolder);
    return subfolder.empty() ? root : Join(root, subfolder);
  }
  const std::wstring user = Join(Shell(CSIDL_LOCAL_APPDATA), L"Programs");
  // Without a subfolder, "Harbour Lights.scr" goes to "Programs\Harbour Lights", not loose into
  // "Programs".
  return Join(user, subfolder.empty() ? WideFromCodePage(FileStem(target.fileName)) : subfolder);
}

std::wstring UninstallDataFolder(bool machineWide, const std::wstring& stem) {
  return Join(Join(Shell(machineWide ? CSIDL_COMMON_APPDATA : CSIDL_LOCAL_APPDATA), L"Glimmerdeck Setups"), stem);
}

std::wstring StartMenuProgramsFolder(bool machineWide) {
  return Shell(machineWide ? CSIDL_COMMON_PROGRAMS : CSIDL_PROGRAMS);
}

std::wstring DesktopFolder(bool machineWide) {
  return Shell(machineWide ? CSIDL_COMMON_DESKTOPDIRECTORY : CSIDL_DESKTOPDIRECTORY);
}

// Works from the inside out: a missing folder first has its parent created by the same function.
// If only "C:\" exists, "C:\A\B" adds "C:\A" and then "C:\A\B" to `created`. After a failure the
// list still holds the parents already made, so the caller can undo them.
bool CreateFolders(const std::wstring& folder, std::vector<std::wstring>& created) {
  std::wstring path = folder;
  while (!path.empty() && (path.back() == L'\\' || path.back() == L'/')) path.pop_back();
  // Also ends the climb for an unreachable share: "\\server" is cut to "\\", which strips to
  // nothing.
  if (path.empty()) return false;
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  const size_t cut = path.find_last_of(L"\\/");
  // A drive ("C:") or a share's root exists or not; nothing above it is created.
  if (cut == std::wstring::npos) return false;
  if (!CreateFolders(path.substr(0, cut + 1), created)) return false;
  if (!CreateDirectoryW(path.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) return false;
  created.push_back(path);
  return true;
}

}  // namespace gd::installer
