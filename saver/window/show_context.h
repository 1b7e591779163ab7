// What every part of a running show reads: the program with its package, the
// settings in force, the folder media is unpacked into and the one random source.
#pragma once

#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "draw/bitmap32.h"
#include "package/package_reader.h"
#include "saver/settings/loaded_settings.h"

namespace gd {

struct ShowContext {
  std::filesystem::path programPath;
  std::optional<PackageReader> package;
  LoadedSettings settings;
  std::wstring title;       // the screensaver's name, for captions
  std::filesystem::path tempFolder;  // ends in a separator; set when a show starts
  std::mt19937 random{std::random_device{}()};

  // A uniform number in [0, n); 0 when n is not positive.
  int RandomBelow(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random); }
  auto RandomSource() {
    return [this](int n) { return RandomBelow(n); };
  }

  // The file `name` (UTF-8, an extension from the package in it) in the temporary folder.
  std::filesystem::path MediaFile(std::string_view name) const;
  // Unpacks one member of the package into `file`.
  void Unpack(const std::filesystem::path& file, bool compressed, int32_t unpackedSize, int32_t storedSize,
              int64_t offset) const;
};

// Decodes a picture file, at least `coverWidth` x `coverHeight` large when those
// are given; false when it cannot be read.
bool DecodePictureFile(const std::filesystem::path& file, Bitmap32& out, int coverWidth = 0, int coverHeight = 0);

}  // namespace gd
