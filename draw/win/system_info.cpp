/*
 * Passes the system's answers on: the reported version goes through WindowsVersionCode, the folder
 * comes straight from the shell lookup.
 */
#include "draw/win/system_info.h"

#include <windows.h>
#include <shlobj.h>

#include <string>

#include "draw/windows_version.h"
#include "win/os_version.h"
#include "win/system_folders.h"

namespace gd {

int GetWindowsVersion() {
  const auto info = win::RealOsVersion();
  if (!info) return kWindowsUnknown;
  std::string service_pack;
  // Four characters suffice, as the mapping looks no further than the second. Non-ASCII ones
  // become '?'.
  for (const wchar_t* c = info->szCSDVersion; *c != 0 && service_pack.size() < 4; ++c)
    service_pack += static_cast<char>(*c < 128 ? *c : '?');
  return WindowsVersionCode(info->dwPlatformId, info->dwMajorVersion, info->dwMinorVersion, service_pack);
}

std::filesystem::path GetAppDataFolder() { return win::ShellFolder(CSIDL_APPDATA); }

}  // namespace gd
