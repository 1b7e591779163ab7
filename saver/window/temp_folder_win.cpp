#include <windows.h>
#include <shlobj.h>

#include "package/utf8_text.h"
#include "saver/window/temp_folder.h"
#include "win/os_version.h"
#include "win/system_folders.h"

namespace gd {

namespace {

OsVersionNumbers RunningVersion() {
  OsVersionNumbers v;
  const auto info = win::RealOsVersion();
  if (!info) return v;
  v.nt = info->dwPlatformId == VER_PLATFORM_WIN32_NT;
  v.major = static_cast<int>(info->dwMajorVersion);
  v.minor = static_cast<int>(info->dwMinorVersion);
  return v;
}

}  // namespace

std::filesystem::path TempFolder() {
  const std::string history = Utf8FromPath(win::ShellFolder(CSIDL_HISTORY));
  const auto exists = [](const std::string& folder) {
    const DWORD attributes = GetFileAttributesW(WideFromUtf8(folder).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
  };
  return PathFromUtf8(ChooseTempFolder(RunningVersion(), history, exists, Utf8FromPath(win::SystemTempFolder())));
}

}  // namespace gd
