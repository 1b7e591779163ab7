#include "win/os_version.h"

namespace gd::win {

std::optional<OSVERSIONINFOW> RealOsVersion() {
  // Not in the import libraries: ntdll exports it, and every version has ntdll loaded.
  using RtlGetVersionFn = LONG(WINAPI*)(OSVERSIONINFOW*);
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  const auto rtlGetVersion =
      ntdll ? reinterpret_cast<RtlGetVersionFn>(reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion")))
            : nullptr;
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof info;
  if (rtlGetVersion == nullptr || rtlGetVersion(&info) != 0) return std::nullopt;
  return info;
}

}  // namespace gd::win
