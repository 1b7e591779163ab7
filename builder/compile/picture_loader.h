// Decoding pictures is platform work (WIC on Windows); the build only needs a
// picture drawn stretched to a given size.
#pragma once

#include <filesystem>
#include <optional>

#include "draw/bitmap32.h"

namespace gd {

class PictureLoader {
 public:
  virtual ~PictureLoader() = default;
  // The picture in `file` stretched over width x height; nullopt when it cannot
  // be decoded.
  virtual std::optional<Bitmap32> LoadStretched(const std::filesystem::path& file, int width,
                                                int height) const = 0;
};

}  // namespace gd
