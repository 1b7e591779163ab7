#include "draw/windows_version.h"

#include <gtest/gtest.h>

namespace gd {
namespace {

TEST(WindowsVersionCode, MapsTheVersionNumbers) {
  struct Case {
    uint32_t platform, major, minor;
    const char* sp;
    int code;
  } table[] = {
      {kPlatformWin9x, 4, 0, "", 0},        // Windows 95
      {kPlatformWin9x, 4, 0, " B", 0},      // OSR2 is still 95
      {kPlatformWin9x, 4, 10, "", 1},       // Windows 98
      {kPlatformWin9x, 4, 10, " A ", 2},    // Windows 98 SE
      {kPlatformWin9x, 4, 10, "A", 1},      // 'A' must be the second character
      {kPlatformWin9x, 4, 90, "", 3},       // Windows ME
      {kPlatformWin9x, 4, 3, "", -1},
      {kPlatformWin9x, 5, 0, "", -1},
      {kPlatformNT, 3, 51, "", 4},          // NT 3.51
      {kPlatformNT, 4, 0, "Service Pack 6", 4},
      {kPlatformNT, 5, 0, "", 5},           // 2000
      {kPlatformNT, 5, 1, "Service Pack 3", 6},  // XP
      {kPlatformNT, 5, 2, "", -1},          // Server 2003 / XP x64
      {kPlatformNT, 6, 0, "", 7},           // Vista
      {kPlatformNT, 6, 1, "", 7},           // 7
      {kPlatformNT, 6, 3, "", 7},           // 8.1
      {kPlatformNT, 10, 0, "", -1},         // 10 and 11
      {0, 3, 10, "", -1},                   // Win32s
  };
  for (const Case& c : table)
    EXPECT_EQ(WindowsVersionCode(c.platform, c.major, c.minor, c.sp), c.code)
        << c.platform << " " << c.major << "." << c.minor << " '" << c.sp << "'";
}

}  // namespace
}  // namespace gd
