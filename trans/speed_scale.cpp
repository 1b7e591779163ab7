#include "trans/speed_scale.h"

#include <algorithm>
#include <array>

namespace gd {
namespace {

// The two common screen widths have tuned tables; speed s is entry s - 1.
constexpr std::array<int, 10> kWidth800 = {800, 600, 400, 200, 100, 60, 40, 20, 8, 4};
constexpr std::array<int, 10> kWidth1024 = {1024, 768, 400, 256, 128, 64, 32, 16, 8, 4};
// Families divide by the step count and some need S div 4 >= 1.
constexpr int kMinSteps = 4;

}  // namespace

int TransitionStepsFor(int width, int speed) {
  // The speed comes from stored settings: keep it in range rather than divide by 0.
  speed = std::clamp(speed, kSlowestSpeed, kFastestSpeed);
  if (width == 800) return kWidth800[speed - 1];
  if (width == 1024) return kWidth1024[speed - 1];
  const int steps = width / speed / 4 * 4;
  return std::max(steps, kMinSteps);
}

}  // namespace gd
