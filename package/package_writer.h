// Writes a package behind the stub(s) already in the target, in one pass:
// blocks in layout order, each block's entries before its members' data, then
// the text block, the trailer and the magic.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "package/binary_file.h"
#include "package/ordered_compression.h"
#include "package/records.h"

namespace gd {

// Items up to this size are compressed; larger ones are stored raw.
inline constexpr int64_t kMaxCompressedItemSize = 7340032;

struct PackageWriteError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Thrown when the writer was asked to stop (PackageWriterOptions::stopRequested).
struct PackageWriteStopped : std::exception {
  const char* what() const noexcept override { return "package writing stopped"; }
};

// A writer holds at most this many members not yet written: being compressed,
// or waiting behind one that is, in memory or as an open file.
inline constexpr size_t kMostMembersHeld = 32;

// A member as handed to the writer: its bytes, or its file, open; or nothing when
// the file could not be read, and the entry is then written with sizes 0 and no
// data, so counts and indexes stay as listed.
class MemberData {
 public:
  MemberData() = default;  // unreadable
  MemberData(std::nullopt_t) {}
  MemberData(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)), readable_(true) {}
  MemberData(std::optional<std::vector<uint8_t>> bytes)
      : bytes_(bytes ? std::move(*bytes) : std::vector<uint8_t>{}), readable_(bytes.has_value()) {}
  // A member stored raw is copied from the file when its turn comes, never read
  // whole; one to compress is read whole when handed over. An unopened file is
  // unreadable.
  explicit MemberData(InputFile file) : file_(std::move(file)), readable_(file_.IsOpen()) {}

  bool Readable() const { return readable_; }
  bool IsFile() const { return file_.IsOpen(); }
  int64_t Size() const { return IsFile() ? file_.Size() : static_cast<int64_t>(bytes_.size()); }

 private:
  friend class PackageWriter;
  // The bytes, read from the file if need be; nullopt when they cannot be read.
  std::optional<std::vector<uint8_t>> TakeBytes();

  std::vector<uint8_t> bytes_;
  InputFile file_;
  bool readable_ = false;
};

// How a writer stores members.
struct PackageWriterOptions {
  // Items, masks, sounds and music all stored raw (stored size 0), whatever the
  // format's compression rules say: a quick build that is only run once.
  bool storeMembersRaw = false;
  // Threads that compress members while the writer writes. Any count gives the
  // package byte for byte the same.
  int compressionThreads = 1;
  // Items, masks, sounds and music that the format compresses are stored raw
  // where compressing them does not pay (CompressIfItPays). False compresses
  // every one of them, as builds did before: for comparisons.
  bool compressOnlyWhereItPays = true;
  // Asked on the writer's thread before each member, and every few milliseconds
  // while a member is copied or the writer waits for one being compressed: true
  // stops the writer (PackageWriteStopped), whatever the package's state.
  std::function<bool()> stopRequested = {};
};

class PackageWriter {
 public:
  // The package starts at the target's current end. Member data go straight to
  // the target behind their block's entry table, which is filled in when the
  // block ends. Throws PackageWriteError.
  explicit PackageWriter(OutputFile& target, PackageWriterOptions options = {});
  ~PackageWriter();
  PackageWriter(const PackageWriter&) = delete;
  PackageWriter& operator=(const PackageWriter&) = delete;

  // Each call below throws PackageWriteError when the target cannot be written.
  void WritePreview(std::span<const uint8_t> bmp);  // stored raw
  // Optional, right after the preview; stored raw. Only its size is ever read.
  void WriteWebBanner(std::span<const uint8_t> picture);
  // Optional pictures after the preview, compressed; the extensions (lower case)
  // go to the trailer.
  void WriteExitBanner(const std::string& lowerCaseExtension, std::span<const uint8_t> data);
  void WriteLogo(const std::string& lowerCaseExtension, std::span<const uint8_t> data);

  void BeginItems(int32_t count);
  // Fills the entry's offset, sizes and stored form from `data`. Members may be
  // written after the call returns, in order; EndX writes the last of them.
  // AddX return false when the member was unreadable, or its file could not be
  // read as far as the writer reads it on the call (the trial block, or all of
  // it when it is to be compressed whatever it holds): its entry stays empty. A
  // file that fails later, when it is copied or read for compressing, fails the
  // package (PackageWriteError), since part of it may be written by then.
  bool AddItem(ItemEntry entry, MemberData data);
  void EndItems();

  void BeginMasks(int32_t count);
  bool AddMask(uint8_t pictureType, MemberData data);
  void EndMasks();

  void BeginSounds(int32_t count);
  bool AddSound(const std::string& upperCaseExtension, MemberData data);
  void EndSounds();

  // Compressed; `lowerCaseExtension` goes to the trailer.
  void WriteBackground(const std::string& lowerCaseExtension, std::span<const uint8_t> data);

  void BeginMusic(int32_t count);
  bool AddMusic(const std::string& lowerCaseExtension, MemberData data);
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
  // Encodes a member's entry, with its offset and sizes, into its table slot.
  using EntryFiller = std::function<void(const StoredMember&, std::span<uint8_t> slot)>;
  template <typename Entry>
  static EntryFiller FillerFor(Entry entry);
  // A member handed over and not yet written: its bytes are being compressed, or
  // wait behind members that are.
  struct PendingMember {
    bool readable = false;
    bool queued = false;  // its stored bytes come from compression_
    InputFile file;       // a raw member not queued: copied from here
    int32_t unpackedSize = 0;
    int64_t offsetBase = 0;  // package-relative point its entry's offset counts from
    size_t slot = 0;         // its entry's index in the table
    EntryFiller fill;
  };
  enum class Stage { kPreview, kWebBanner, kExitBanner, kLogo, kItems, kMasks, kSounds, kBackground, kMusic, kDone };

  void BeginBlock(Stage stage, int32_t count, int64_t entrySize);
  // Queues the member; writes those before it that are done, and waits for the
  // oldest while more than a few are held. Returns whether it was readable.
  bool AddMember(MemberData data, bool compress, int64_t offsetBase, EntryFiller fill);
  void WriteOldestMember();
  // Copies a raw member to the target in slices, asking between them whether to stop.
  void CopyMember(const InputFile& file, int32_t size);
  void StopIfAsked() const;
  // Writes every member still held and the filled entry table; returns the block's size.
  int32_t EndBlock();
  bool StoreCompressed(bool formatCompresses) const { return formatCompresses && !options_.storeMembersRaw; }
  Storing HowToStore(bool compress) const {
    if (!compress) return Storing::kAsItIs;
    return options_.compressOnlyWhereItPays ? Storing::kCompressedIfItPays : Storing::kCompressed;
  }
  void Write(std::span<const uint8_t> bytes);
  int64_t PackagePosition() const { return target_.Position() - packageStart_; }

  OutputFile& target_;
  PackageWriterOptions options_;
  OrderedCompression compression_;
  int64_t packageStart_ = 0;

  // The block being written.
  Stage stage_ = Stage::kPreview;
  int64_t blockStart_ = 0;  // package-relative
  int32_t blockCount_ = 0;
  int32_t blockAdded_ = 0;
  int64_t entrySize_ = 0;
  std::vector<uint8_t> entryTable_;  // written over the reserved table at the block's end
  std::deque<PendingMember> pending_;

  PackageTrailer sizes_;
};

}  // namespace gd
