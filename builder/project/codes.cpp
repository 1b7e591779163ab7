/*
 * Converts between the size and position radios and the single code a project stores. Composing
 * adds the two parts; decomposing looks the code up case by case.
 */
#include "builder/project/codes.h"

namespace gd {

int32_t ComposeSizeAndPosition(SizeChoice size, PositionChoice position) {
  const auto code = static_cast<int32_t>(size);
  // Keep size (2) with random (1) gives 3. Resize ignores the position, because 0 + 1 would read
  // as stretch.
  return SizeTakesPosition(size) ? code + static_cast<int32_t>(position) : code;
}

bool SizeTakesPosition(SizeChoice size) { return size == SizeChoice::kKeepSize || size == SizeChoice::kResizeIfTooBig; }

SizeAndPositionParts DecomposeSizeAndPosition(int32_t code) {
  switch (code) {
    case kResizeCentered: return {SizeChoice::kResize, std::nullopt};
    case kStretchWhole: return {SizeChoice::kStretch, std::nullopt};
    case kOwnSizeCentered: return {SizeChoice::kKeepSize, PositionChoice::kCenter};
    case kOwnSizeRandom: return {SizeChoice::kKeepSize, PositionChoice::kRandom};
    case kResizeIfTooBigCentered: return {SizeChoice::kResizeIfTooBig, PositionChoice::kCenter};
    case kResizeIfTooBigRandom: return {SizeChoice::kResizeIfTooBig, PositionChoice::kRandom};
    default: return {};
  }
}

}  // namespace gd
