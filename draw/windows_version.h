// The Windows version code by which the builder picks its languages folder (codes
// 0..3: the program folder, else the application-data folder) and offers CD
// burning (codes 6 and up). The query itself is in draw/win/system_info.h.
#pragma once

#include <cstdint>
#include <string_view>

namespace gd {

enum WindowsVersion : int {
  kWindowsUnknown = -1,
  kWindows95 = 0,
  kWindows98 = 1,
  kWindows98SE = 2,
  kWindowsMe = 3,
  kWindowsNT4 = 4,  // NT 4 or older
  kWindows2000 = 5,
  kWindowsXP = 6,
  kWindowsVista7 = 7,  // any NT 6.x: Vista, 7, 8, 8.1
};

// The platform ids of the version query.
inline constexpr uint32_t kPlatformWin9x = 1;  // VER_PLATFORM_WIN32_WINDOWS
inline constexpr uint32_t kPlatformNT = 2;     // VER_PLATFORM_WIN32_NT

// Maps what the version query reports to the code above: 9x 4.0, 4.10 (4.10
// whose service-pack text has 'A' as its second character: 98 SE), 4.90; NT of
// major version 4 or less, 5.0, 5.1, any 6.x. Every other version, Windows 10 and
// 11 (NT 10.0) among them, is unknown.
int WindowsVersionCode(uint32_t platform_id, uint32_t major, uint32_t minor, std::string_view service_pack);

}  // namespace gd
