#include <windows.h>
#include <shlobj.h>

#include "package/utf8_text.h"
#include "saver/app/temp_folder.h"

namespace gd {

namespace {

OsVersionNumbers RunningVersion() {
  // GetVersionEx reports what the manifest allows; RtlGetVersion the real version.
  using RtlGetVersionFn = LONG(WINAPI*)(OSVERSIONINFOW*);
  OsVersionNumbers v;
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof info;
  HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  auto rtlGetVersion =
      ntdll ? reinterpret_cast<RtlGetVersionFn>(reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion")))
            : nullptr;
  if (!rtlGetVersion || rtlGetVersion(&info) != 0) return v;
  v.nt = info.dwPlatformId == VER_PLATFORM_WIN32_NT;
  v.major = static_cast<int>(info.dwMajorVersion);
  v.minor = static_cast<int>(info.dwMinorVersion);
  return v;
}

}  // namespace

std::string TempFolder() {
  wchar_t history[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_HISTORY, nullptr, SHGFP_TYPE_CURRENT, history))) history[0] = 0;
  wchar_t systemTemp[MAX_PATH + 1] = {};
  GetTempPathW(MAX_PATH + 1, systemTemp);
  const auto exists = [](const std::string& folder) {
    const DWORD attributes = GetFileAttributesW(WideFromUtf8(folder).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
  };
  return ChooseTempFolder(RunningVersion(), Utf8FromWide(history), exists, Utf8FromWide(systemTemp));
}

}  // namespace gd
