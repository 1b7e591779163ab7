#include "draw/win/system_info.h"

#include <windows.h>
#include <shlobj.h>

#include <string>

#include "draw/windows_version.h"

namespace gd {

int GetWindowsVersion() {
  // RtlGetVersion tells the truth where GetVersionEx answers 6.2 to programs that
  // do not declare themselves compatible with newer systems.
  using RtlGetVersionFn = LONG(WINAPI*)(OSVERSIONINFOW*);
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof(info);
  HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  auto rtl_get_version =
      ntdll ? reinterpret_cast<RtlGetVersionFn>(reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion")))
            : nullptr;
  if (rtl_get_version == nullptr || rtl_get_version(&info) != 0) return kWindowsUnknown;
  std::string service_pack;
  for (const wchar_t* c = info.szCSDVersion; *c != 0 && service_pack.size() < 4; ++c)
    service_pack += static_cast<char>(*c < 128 ? *c : '?');
  return WindowsVersionCode(info.dwPlatformId, info.dwMajorVersion, info.dwMinorVersion, service_pack);
}

std::filesystem::path GetAppDataFolder() {
  wchar_t path[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path))) return {};
  return std::filesystem::path(path);
}

}  // namespace gd
