// How GoogleTest shows pictures and regions in failure messages.
#pragma once

#include <cstdio>
#include <ostream>

#include "draw/bitmap32.h"

namespace gd {

// Size, and the first pixel that differs from the top-left one.
inline void PrintTo(const Bitmap32& b, std::ostream* os) {
  *os << b.Width() << "x" << b.Height();
  if (b.Empty()) return;
  char buf[64];
  std::snprintf(buf, sizeof buf, " (0,0)=%08X", static_cast<unsigned>(b.At(0, 0)));
  *os << buf;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      if (b.At(x, y) != b.At(0, 0)) {
        std::snprintf(buf, sizeof buf, " first other (%d,%d)=%08X", x, y, static_cast<unsigned>(b.At(x, y)));
        *os << buf;
        return;
      }
}

}  // namespace gd
