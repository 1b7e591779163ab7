// The numeric codes that settings stand for: size and position, label
// position, font style bits, image adjustment bits and gradient pictures.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "package/font_style.h"

namespace gd {

// Size part of a size-and-position code, as the size radios choose it.
enum class SizeChoice : int32_t { kResize = 0, kStretch = 1, kKeepSize = 2, kResizeIfTooBig = 4 };
// Position part; it counts only with kKeepSize and kResizeIfTooBig.
enum class PositionChoice : int32_t { kCenter = 0, kRandom = 1 };

// Size-and-position codes 0 to 5.
enum SizeAndPosition : int32_t {
  kResizeCentered = 0,
  kStretchWhole = 1,
  kOwnSizeCentered = 2,
  kOwnSizeRandom = 3,
  kResizeIfTooBigCentered = 4,
  kResizeIfTooBigRandom = 5,
};

int32_t ComposeSizeAndPosition(SizeChoice size, PositionChoice position);
// Whether the position part counts with `size` (the page enables its radios so).
bool SizeTakesPosition(SizeChoice size);

// The radios a code selects; a part is empty where the code leaves that
// radio group as it was (codes 0 and 1 name no position, others outside 0..5
// name nothing).
struct SizeAndPositionParts {
  std::optional<SizeChoice> size;
  std::optional<PositionChoice> position;
};
SizeAndPositionParts DecomposeSizeAndPosition(int32_t code);

// Label position codes are draw's anchor positions (draw/placement.h), named in
// the order of the position list.
inline constexpr std::array<std::string_view, 7> kLabelPositionNames = {
    "Top Left", "Top Right", "Top Center", "Bottom Left", "Bottom Right", "Bottom Center", "Screen Center"};

// Label font style bits: package/font_style.h.

// Image adjustment bits.
enum ImageEffectBits : int32_t { kMirror = 1, kFlipVertical = 2, kGreyscale = 4 };

// Gradient style drawn for gradient picture n (1 to 8), at index n - 1.
inline constexpr std::array<int, 8> kGradientStyleOfPicture = {1, 0, 2, 3, 4, 5, 10, 12};
inline constexpr int kGradientPictureCount = 8;

}  // namespace gd
