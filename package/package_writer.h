// Writes a package behind the stub(s) already in the target, in one pass:
// blocks in layout order, each block's entries before its members' data, then
// the text block, the trailer and the magic.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "package/binary_file.h"
#include "package/records.h"

namespace gd {

// Items up to this size are compressed; larger ones are stored raw.
inline constexpr int64_t kMaxCompressedItemSize = 7340032;

struct PackageWriteError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A member's bytes, or nullopt when its file could not be read: the entry is then
// written with sizes 0 and no data, so counts and indexes stay as listed.
using MemberData = std::optional<std::vector<uint8_t>>;

class PackageWriter {
 public:
  // The package starts at the target's current end. The two work files collect
  // member data (items, masks, sounds in the first; music in the second) and are
  // deleted when the writer is destroyed. Throws PackageWriteError.
  PackageWriter(OutputFile& target, std::filesystem::path dataWorkFile,
                std::filesystem::path musicWorkFile);
  ~PackageWriter();
  PackageWriter(const PackageWriter&) = delete;
  PackageWriter& operator=(const PackageWriter&) = delete;

  // Each call below throws PackageWriteError when the target or a work file fails.
  void WritePreview(std::span<const uint8_t> bmp);  // stored raw
  // Optional, right after the preview; stored raw. Only its size is ever read.
  void WriteWebBanner(std::span<const uint8_t> picture);
  // Optional pictures after the preview, compressed; the extensions (lower case)
  // go to the trailer.
  void WriteExitBanner(const std::string& lowerCaseExtension, std::span<const uint8_t> data);
  void WriteLogo(const std::string& lowerCaseExtension, std::span<const uint8_t> data);

  void BeginItems(int32_t count);
  // Fills the entry's offset, sizes and stored form from `data`.
  void AddItem(ItemEntry entry, const MemberData& data);
  void EndItems();

  void BeginMasks(int32_t count);
  void AddMask(uint8_t pictureType, const MemberData& data);
  void EndMasks();

  void BeginSounds(int32_t count);
  void AddSound(const std::string& upperCaseExtension, const MemberData& data);
  void EndSounds();

  // Compressed; `lowerCaseExtension` goes to the trailer.
  void WriteBackground(const std::string& lowerCaseExtension, std::span<const uint8_t> data);

  void BeginMusic(int32_t count);
  void AddMusic(const std::string& lowerCaseExtension, const MemberData& data);
  void EndMusic();

  // Writes the text block, then `settings` with every computed size and count
  // filled in, then the magic. Returns the trailer as written.
  PackageTrailer Finish(PackageTrailer settings, const PackageTexts& texts);

 private:
  struct StoredMember {
    int32_t offset = 0;
    int32_t unpackedSize = 0;
    int32_t storedSize = 0;
  };
  enum class Stage { kPreview, kWebBanner, kExitBanner, kLogo, kItems, kMasks, kSounds, kBackground, kMusic, kDone };

  void BeginBlock(Stage stage, int32_t count, int64_t entrySize, OutputFile& work);
  // Appends the member's stored bytes to the work file and returns its entry fields.
  StoredMember CollectMember(const MemberData& data, bool compress, int64_t base);
  // Appends the collected data and returns the block's size.
  int32_t EndBlock(const std::filesystem::path& workPath, OutputFile& work);
  void Write(std::span<const uint8_t> bytes);
  int64_t PackagePosition() const { return target_.Position() - packageStart_; }

  OutputFile& target_;
  std::filesystem::path dataWorkPath_;
  std::filesystem::path musicWorkPath_;
  OutputFile dataWork_;
  OutputFile musicWork_;
  int64_t packageStart_ = 0;

  // The block being written.
  Stage stage_ = Stage::kPreview;
  int64_t blockStart_ = 0;  // package-relative
  int32_t blockCount_ = 0;
  int32_t blockWritten_ = 0;
  int64_t entriesEnd_ = 0;  // package-relative end of the entry table
  int64_t collected_ = 0;

  PackageTrailer sizes_;
};

}  // namespace gd
