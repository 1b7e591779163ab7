// The rounding rules of the effect geometry: halves go to the even neighbour,
// results are kept inside the 32-bit range so no conversion is undefined.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace gd {

inline int ClampToInt(double v) {
  constexpr double kMin = std::numeric_limits<int>::min();
  constexpr double kMax = std::numeric_limits<int>::max();
  if (std::isnan(v)) return 0;
  if (v <= kMin) return std::numeric_limits<int>::min();
  if (v >= kMax) return std::numeric_limits<int>::max();
  return static_cast<int>(v);
}

// Round to nearest, halves to even (the default floating-point rounding mode).
inline int RoundEven(double v) { return ClampToInt(std::nearbyint(v)); }
inline int CeilInt(double v) { return ClampToInt(std::ceil(v)); }

// a * b div d, truncating toward zero, without overflow in the product.
inline int MulDiv(int a, int b, int d) { return static_cast<int>(int64_t{a} * b / d); }

}  // namespace gd
