// Finds and reads the package appended to a compiled screensaver.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "package/binary_file.h"
#include "package/records.h"

namespace gd {

// The blocks of the package in file order.
enum class PackageBlock {
  kFlash,
  kPreview,
  kWebBanner,
  kExitBanner,
  kLogo,
  kItems,
  kMasks,
  kSounds,
  kBackground,
  kMusic,
  kText,
};

// Bytes from the end of the file to the trailer's start: trailer and magic.
inline constexpr int64_t kTrailerAndMagicSize = PackageTrailer::kSize + kMagicSize;

// An opened package. Everything it holds has been checked against the file: the
// blocks add up to the total size, entry tables fit their blocks, and the text
// block holds twelve strings.
class PackageReader {
 public:
  // nullopt: no package, or a damaged one (the caller shows its damaged message).
  static std::optional<PackageReader> Open(const std::filesystem::path& programFile);
  // The package of a screensaver that lies inside a larger file (a setup) and
  // ends at `end`: nothing beyond `end` is read, and FileSize() is `end`.
  static std::optional<PackageReader> OpenEndingAt(const std::filesystem::path& file, int64_t end);

  const PackageTrailer& Info() const { return info_; }
  int64_t PackageStart() const { return packageStart_; }
  int64_t FileSize() const { return fileSize_; }
  // Absolute file offset of a block's first byte.
  int64_t BlockStart(PackageBlock block) const;
  int64_t BlockSize(PackageBlock block) const;

  const std::vector<ItemEntry>& Items() const { return items_; }
  const std::vector<MaskEntry>& Masks() const { return masks_; }
  const std::vector<SoundEntry>& Sounds() const { return sounds_; }
  const std::vector<MusicEntry>& Music() const { return music_; }
  const PackageTexts& Texts() const { return texts_; }

  // Absolute offsets of member data, as the extraction expects them.
  int64_t ItemOffset(const ItemEntry& e) const { return packageStart_ + e.dataOffset; }
  int64_t MaskOffset(const MaskEntry& e) const { return packageStart_ + e.dataOffset; }
  int64_t SoundOffset(const SoundEntry& e) const { return packageStart_ + e.dataOffset; }
  int64_t MusicOffset(const MusicEntry& e) const {
    return BlockStart(PackageBlock::kMusic) + e.dataOffset;
  }

 private:
  static std::optional<PackageReader> OpenIn(const InputFile& file, int64_t end);
  bool ReadTables(const InputFile& file);

  PackageTrailer info_;
  int64_t packageStart_ = 0;
  int64_t fileSize_ = 0;
  std::vector<ItemEntry> items_;
  std::vector<MaskEntry> masks_;
  std::vector<SoundEntry> sounds_;
  std::vector<MusicEntry> music_;
  PackageTexts texts_;
};

// Creates `target` holding a member's unpacked bytes: inflated when `compressed`,
// else copied in 512 KiB chunks. Failures are swallowed: the target is then
// missing or partial, and false is returned for callers that care.
bool ExtractBlock(const std::filesystem::path& programFile, const std::filesystem::path& target,
                  bool compressed, int32_t unpackedSize, int32_t storedSize, int64_t offset);

}  // namespace gd
