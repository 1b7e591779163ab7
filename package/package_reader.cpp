/*
 * Opens a package from its end: the trailer and magic come last, and the block sizes in the
 * trailer locate everything before them. OpenIn checks that those sizes add up to the package
 * before ReadTables uses them to load the entry tables and texts. Block positions are not stored
 * but summed from the sizes on request. ExtractBlock stands apart from the reader and opens the
 * program file anew for each member.
 */
#include "package/package_reader.h"

#include <array>
#include <cstring>

#include "package/zlib_block.h"

namespace gd {

namespace {

constexpr size_t kBlockCount = 11;

// The order is the order of the blocks in the file, and PackageBlock values index into it;
// changing one without the other would shift every later block.
std::array<int64_t, kBlockCount> BlockSizes(const PackageTrailer& i) {
  return {i.flashBlockSize,     i.previewSize,          i.webBannerSize,  i.exitBannerStoredSize,
          i.logoStoredSize,     i.itemsBlockSize,       i.masksBlockSize, i.soundsBlockSize,
          i.backgroundStoredSize, i.musicBlockSize,     i.textBlockSize};
}

// Reads `count` fixed-size entries from the start of a block, which must hold them.
template <typename Entry>
bool ReadEntries(const InputFile& file, int64_t blockStart, int64_t blockSize, int32_t count,
                 std::vector<Entry>& out) {
  if (count < 0) return false;
  // The product is formed in 64 bits, so a huge count cannot wrap around and slip past the size
  // check before the table is allocated.
  const int64_t tableSize = static_cast<int64_t>(count) * static_cast<int64_t>(Entry::kSize);
  // The block may be larger than its table; only the table at its start is read here.
  if (tableSize > blockSize) return false;
  std::vector<uint8_t> table(static_cast<size_t>(tableSize));
  if (!file.ReadAt(blockStart, table)) return false;
  out.clear();
  out.reserve(static_cast<size_t>(count));
  for (int32_t k = 0; k < count; ++k) {
    std::span<const uint8_t, Entry::kSize> bytes(table.data() + k * Entry::kSize, Entry::kSize);
    out.push_back(Entry::Decode(bytes));
  }
  return true;
}

}  // namespace

std::optional<PackageReader> PackageReader::Open(const std::filesystem::path& programFile) {
  const InputFile file = InputFile::Open(programFile);
  if (!file.IsOpen()) return std::nullopt;
  return OpenIn(file, file.Size());
}

std::optional<PackageReader> PackageReader::OpenEndingAt(const std::filesystem::path& file, int64_t end) {
  const InputFile input = InputFile::Open(file);
  if (!input.IsOpen() || end < 0 || end > input.Size()) return std::nullopt;
  return OpenIn(input, end);
}

std::optional<PackageReader> PackageReader::OpenIn(const InputFile& file, int64_t end) {
  // Keeps the tail's offset from going negative.
  if (end < kTrailerAndMagicSize) return std::nullopt;

  std::array<uint8_t, kTrailerAndMagicSize> tail{};
  if (!file.ReadAt(end - kTrailerAndMagicSize, tail)) return std::nullopt;
  if (std::memcmp(tail.data() + PackageTrailer::kSize, kPackageMagic.data(), kMagicSize) != 0)
    return std::nullopt;

  PackageReader reader;
  reader.fileSize_ = end;
  reader.info_ = PackageTrailer::Decode(std::span<const uint8_t, PackageTrailer::kSize>(
      tail.data(), PackageTrailer::kSize));

  // The blocks, the trailer and the magic must fill the package exactly.
  const PackageTrailer& info = reader.info_;
  if (info.totalSize < kTrailerAndMagicSize || info.totalSize > reader.fileSize_) return std::nullopt;
  int64_t sum = kTrailerAndMagicSize;
  for (int64_t size : BlockSizes(info)) {
    if (size < 0) return std::nullopt;
    sum += size;  // eleven values below 2^31 each: no overflow in 64 bits
  }
  if (sum != info.totalSize) return std::nullopt;
  // With the package ending at 5000 and a total size of 1200, it starts at 3800; whatever lies
  // before that is not part of it.
  reader.packageStart_ = reader.fileSize_ - info.totalSize;

  if (!reader.ReadTables(file)) return std::nullopt;
  return reader;
}

bool PackageReader::ReadTables(const InputFile& file) {
  using B = PackageBlock;
  if (!ReadEntries(file, BlockStart(B::kItems), BlockSize(B::kItems), info_.itemCount, items_) ||
      !ReadEntries(file, BlockStart(B::kMasks), BlockSize(B::kMasks), info_.maskCount, masks_) ||
      !ReadEntries(file, BlockStart(B::kSounds), BlockSize(B::kSounds), info_.soundCount, sounds_) ||
      !ReadEntries(file, BlockStart(B::kMusic), BlockSize(B::kMusic), info_.musicCount, music_))
    return false;

  // OpenIn has already refused negative sizes, so the cast cannot turn one into a huge allocation.
  std::vector<uint8_t> text(static_cast<size_t>(info_.textBlockSize));
  if (!file.ReadAt(BlockStart(B::kText), text)) return false;
  return PackageTexts::Decode(text, texts_);
}

int64_t PackageReader::BlockSize(PackageBlock block) const {
  return BlockSizes(info_)[static_cast<size_t>(block)];
}

int64_t PackageReader::BlockStart(PackageBlock block) const {
  const auto sizes = BlockSizes(info_);
  int64_t start = packageStart_;
  // Adds up the blocks before this one: if the first two are 10 and 20 bytes, the third starts 30
  // bytes after packageStart_.
  for (size_t k = 0; k < static_cast<size_t>(block); ++k) start += sizes[k];
  return start;
}

bool ExtractBlock(const std::filesystem::path& programFile, const std::filesystem::path& target,
                  bool compressed, int32_t unpackedSize, int32_t storedSize, int64_t offset) {
  const InputFile in = InputFile::Open(programFile);
  if (!in.IsOpen()) return false;
  // The target is truncated before the block is checked, so a failed extraction can leave an empty
  // or partial file.
  OutputFile out = OutputFile::Create(target);
  if (!out.IsOpen()) return false;
  // An uncompressed block is copied by its unpacked size; storedSize is not used then.
  const bool copied = compressed ? InflateBlock(in, offset, storedSize, unpackedSize, out)
                                 : CopyRange(in, offset, unpackedSize, out);
  // Close runs even after a failed copy, and success needs both, since the last bytes may fail
  // only at the flush.
  const bool closed = out.Close();
  return copied && closed;
}

}  // namespace gd
