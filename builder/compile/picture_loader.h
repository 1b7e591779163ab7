// Decoding pictures is platform work (WIC on Windows); the build needs a picture
// drawn stretched to a given size, and the pictures that not every computer
// reads converted into ones that every Windows reads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "draw/bitmap32.h"

namespace gd {

// Whether this computer reads a picture file.
enum class PictureReading {
  kReadable,
  kNoDecoder,   // a picture of a kind this computer has no decoder for
  kUnreadable,  // missing, damaged, or no picture at all
};

// A picture re-encoded for the package, upright.
struct PackedPicture {
  PictureReading reading = PictureReading::kUnreadable;
  std::string extension;  // with its dot, lower case: ".jpg", or ".png" for a transparent one
  std::vector<uint8_t> bytes;
};

// The JPEG quality of converted pictures: no loss a viewer sees on a screen.
inline constexpr float kPackedJpegQuality = 0.92f;

class PictureLoader {
 public:
  virtual ~PictureLoader() = default;
  // The picture in `file` stretched over width x height; nullopt when it cannot
  // be decoded.
  virtual std::optional<Bitmap32> LoadStretched(const std::filesystem::path& file, int width,
                                                int height) const = 0;
  // Opens the file's decoder without decoding pixels.
  virtual PictureReading Check(const std::filesystem::path& file) const = 0;
  // The file's picture, turned upright by its orientation, as a JPEG of
  // kPackedJpegQuality, or as a PNG when any of its pixels is transparent.
  virtual PackedPicture ConvertForPackage(const std::filesystem::path& file) const = 0;
};

}  // namespace gd
