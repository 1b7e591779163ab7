// Measures the time from program entry to a program's first paint (both programs).
// When the environment variable GD_STARTUP_TRACE names a file, each figure is appended to it.
#pragma once

#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace gd {

class StartupClock {
 public:
  StartupClock() { QueryPerformanceCounter(&start_); }

  double ElapsedMs() const {
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(now.QuadPart - start_.QuadPart) / static_cast<double>(frequency.QuadPart);
  }

  void Report(const char* what) const {
    const wchar_t* path = _wgetenv(L"GD_STARTUP_TRACE");
    if (!path || !*path) return;
    if (std::FILE* f = _wfopen(path, L"a")) {
      std::fprintf(f, "%s_ms=%.3f\n", what, ElapsedMs());
      std::fclose(f);
    }
  }

 private:
  LARGE_INTEGER start_{};
};

}  // namespace gd
