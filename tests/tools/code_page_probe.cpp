// Prints the ANSI code page Windows programs get in this environment, so a test can
// tell whether narrow calls could hold the letters of its folder names.
#include <windows.h>

#include <cstdio>

int wmain() {
  std::printf("%u\n", GetACP());
  return 0;
}
