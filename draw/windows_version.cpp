/*
 * Reduces a platform id and version numbers to one code, taking the platform first because 4.0
 * means different systems on 9x and NT.
 */
#include "draw/windows_version.h"

namespace gd {

int WindowsVersionCode(uint32_t platform_id, uint32_t major, uint32_t minor, std::string_view service_pack) {
  if (platform_id == kPlatformWin9x) {
    if (major != 4) return kWindowsUnknown;
    switch (minor) {
      case 0: return kWindows95;
      // The size test guards the index: "A" gives 98, " A " gives 98 SE.
      case 10: return service_pack.size() >= 2 && service_pack[1] == 'A' ? kWindows98SE : kWindows98;
      case 90: return kWindowsMe;
      default: return kWindowsUnknown;
    }
  }
  if (platform_id == kPlatformNT) {
    if (major <= 4) return kWindowsNT4;
    if (major == 5 && minor == 0) return kWindows2000;
    if (major == 5 && minor == 1) return kWindowsXP;
    if (major == 6) return kWindowsVista7;
  }
  return kWindowsUnknown;
}

}  // namespace gd
