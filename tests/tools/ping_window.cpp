// How long a window keeps its user waiting: sends it WM_NULL over and over (as
// the system does to find hung windows) and prints the longest and the median
// time it took the window's thread to answer.
//
//   ping_window.exe <window class> <seconds>
// Prints "max_ms=<x> at_s=<when, from the start> median_ms=<y> pings=<n>" after that time or when the
// window goes. Exit code 2 when the window does not exist or stops answering
// for 5 seconds.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <vector>

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) return 1;
  const HWND window = FindWindowW(argv[1], nullptr);
  if (!window) return 2;
  LARGE_INTEGER frequency, start, now;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  const double seconds = std::wcstod(argv[2], nullptr);
  std::vector<double> waits;
  double longest = 0;
  double longestAt = 0;  // seconds from the start
  for (;;) {
    LARGE_INTEGER before, after;
    QueryPerformanceCounter(&before);
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result)) {
      // The window went (its program ended): what was measured until then stands.
      if (!IsWindow(window) && !waits.empty()) break;
      return 2;
    }
    QueryPerformanceCounter(&after);
    waits.push_back(1000.0 * static_cast<double>(after.QuadPart - before.QuadPart) / frequency.QuadPart);
    if (waits.back() > longest) {
      longest = waits.back();
      longestAt = static_cast<double>(before.QuadPart - start.QuadPart) / frequency.QuadPart;
    }
    QueryPerformanceCounter(&now);
    if (static_cast<double>(now.QuadPart - start.QuadPart) / frequency.QuadPart >= seconds) break;
    Sleep(2);
  }
  std::sort(waits.begin(), waits.end());
  std::printf("max_ms=%.1f at_s=%.2f median_ms=%.2f pings=%zu\n", waits.back(), longestAt, waits[waits.size() / 2],
              waits.size());
  return 0;
}
