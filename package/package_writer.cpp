/*
 * Writes a package at the target's current position, block after block, with the trailer and magic
 * last. Calls must follow the order of Stage. Blocks with an entry table go Begin, then exactly
 * the announced number of Adds, then End: members pass through pending_, some by way of the
 * compression threads, and are written in the order added, while their entries collect in
 * entryTable_ until EndBlock stores them. sizes_ gathers counts and sizes for Finish; errors and
 * stops leave as exceptions.
 */
#include "package/package_writer.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <system_error>

#include "package/compression_trial.h"
#include "package/zlib_block.h"

namespace gd {

namespace {

// Between two questions whether to stop: a slice of a copy takes a few
// milliseconds, and so does waiting for a compression.
constexpr int64_t kCopySlice = 2 << 20;
constexpr std::chrono::milliseconds kWaitSlice(10);

// The result is a signed 32-bit number, so 2147483647 passes and one more throws; as Finish checks
// the total too, a finished package stays under 2 GiB.
int32_t CheckedI32(int64_t value, const char* what) {
  if (value < 0 || value > std::numeric_limits<int32_t>::max())
    throw PackageWriteError(std::string("package too large: ") + what);
  return static_cast<int32_t>(value);
}

}  // namespace

// Gives the bytes away once: readable_ is cleared first, so a second call returns nullopt, even
// after a failed read. A file is moved into a local and so closes on return.
std::optional<std::vector<uint8_t>> MemberData::TakeBytes() {
  if (!readable_) return std::nullopt;
  readable_ = false;
  if (!IsFile()) return std::move(bytes_);
  const InputFile file = std::move(file_);
  std::vector<uint8_t> bytes(static_cast<size_t>(file.Size()));
  if (!file.ReadAt(0, bytes)) return std::nullopt;
  return bytes;
}

// The target may already hold data: its position now becomes the zero point of the package's
// offsets. The target must outlive the writer, which keeps a reference.
PackageWriter::PackageWriter(OutputFile& target, PackageWriterOptions options)
    : target_(target),
      options_(options),
      compression_(options.compressionThreads),
      packageStart_(target.Position()) {}

PackageWriter::~PackageWriter() = default;

void PackageWriter::StopIfAsked() const {
  if (options_.stopRequested && options_.stopRequested()) throw PackageWriteStopped();
}

void PackageWriter::Write(std::span<const uint8_t> bytes) {
  if (!target_.Write(bytes)) throw PackageWriteError("cannot write the target file");
}

// Leaves stage_ at kPreview, which WriteWebBanner requires, so the preview can only come before
// the other blocks.
void PackageWriter::WritePreview(std::span<const uint8_t> bmp) {
  if (stage_ != Stage::kPreview) throw PackageWriteError("preview out of order");
  Write(bmp);
  sizes_.previewSize = CheckedI32(static_cast<int64_t>(bmp.size()), "preview");
}

// Any earlier stage is accepted, so blocks before this one may be skipped. Compression runs on the
// calling thread, without a trial.
void PackageWriter::WriteExitBanner(const std::string& lowerCaseExtension, std::span<const uint8_t> data) {
  if (stage_ > Stage::kExitBanner) throw PackageWriteError("exit banner out of order");
  stage_ = Stage::kExitBanner;
  const std::vector<uint8_t> stored = CompressBlock(data);
  Write(stored);
  sizes_.exitBannerStoredSize = CheckedI32(static_cast<int64_t>(stored.size()), "exit banner");
  sizes_.exitBannerUnpackedSize = CheckedI32(static_cast<int64_t>(data.size()), "exit banner");
  sizes_.exitBannerExtension = lowerCaseExtension;
}

void PackageWriter::WriteLogo(const std::string& lowerCaseExtension, std::span<const uint8_t> data) {
  if (stage_ > Stage::kLogo) throw PackageWriteError("logo out of order");
  stage_ = Stage::kLogo;
  const std::vector<uint8_t> stored = CompressBlock(data);
  Write(stored);
  sizes_.logoStoredSize = CheckedI32(static_cast<int64_t>(stored.size()), "logo");
  sizes_.logoUnpackedSize = CheckedI32(static_cast<int64_t>(data.size()), "logo");
  sizes_.logoExtension = lowerCaseExtension;
}

void PackageWriter::WriteWebBanner(std::span<const uint8_t> picture) {
  if (stage_ != Stage::kPreview) throw PackageWriteError("web banner out of order");
  stage_ = Stage::kWebBanner;
  Write(picture);
  sizes_.webBannerSize = CheckedI32(static_cast<int64_t>(picture.size()), "web banner");
}

// Binds the entry's known fields now and its offset and sizes later, once the member's place is
// settled. The lambda owns its copy of the entry; the encoded bytes must fit the slot.
template <typename Entry>
PackageWriter::EntryFiller PackageWriter::FillerFor(Entry entry) {
  return [entry](const StoredMember& m, std::span<uint8_t> slot) mutable {
    entry.dataOffset = m.offset;
    entry.unpackedSize = m.unpackedSize;
    entry.storedSize = m.storedSize;
    const auto bytes = entry.Encode();
    std::copy(bytes.begin(), bytes.end(), slot.begin());
  };
}

void PackageWriter::BeginBlock(Stage stage, int32_t count, int64_t entrySize) {
  if (stage < stage_ || count < 0) throw PackageWriteError("block out of order");
  StopIfAsked();
  stage_ = stage;
  blockCount_ = count;
  blockAdded_ = 0;
  entrySize_ = entrySize;
  // Taken before the table is written, so the block's size includes the table and EndBlock can
  // find the table again.
  blockStart_ = PackagePosition();
  // The table's room is kept now; its entries are known once their members are written.
  entryTable_.assign(static_cast<size_t>(CheckedI32(entrySize * count, "entry table")), 0);
  Write(entryTable_);
}

// Queues one member and writes whatever is due. A member goes raw from its open file, by its trial
// block, or read whole and submitted. An unreadable one still takes its slot and gets an entry,
// and false tells the caller.
bool PackageWriter::AddMember(MemberData data, bool compress, int64_t offsetBase, EntryFiller fill) {
  if (blockAdded_ >= blockCount_) throw PackageWriteError("more members than announced");
  StopIfAsked();
  PendingMember m;
  m.slot = static_cast<size_t>(blockAdded_++);
  m.offsetBase = offsetBase;
  m.fill = std::move(fill);
  if (data.Readable()) {
    const int32_t size = CheckedI32(data.Size(), "member size");
    const Storing how = HowToStore(compress);
    const TrialRange trial = TrialRangeOf(size);
    if (data.IsFile() && how == Storing::kAsItIs) {
      // Copied from its file when its turn comes.
      m.readable = true;
      m.unpackedSize = size;
      m.file = std::move(data.file_);
    } else if (data.IsFile() && how == Storing::kCompressedIfItPays && trial.length < static_cast<size_t>(size)) {
      // Only its trial block is read now; the file is read whole only if it is
      // to be compressed, else copied.
      std::vector<uint8_t> block(trial.length);
      if (data.file_.ReadAt(trial.offset, block)) {
        m.readable = true;
        m.queued = true;
        m.unpackedSize = size;
        compression_.SubmitTrial(std::move(data.file_), std::move(block));
      }
    } else if (std::optional<std::vector<uint8_t>> bytes = data.TakeBytes()) {
      m.readable = true;
      m.queued = true;
      m.unpackedSize = size;
      compression_.Submit(std::move(*bytes), how);
    }
  }
  const bool readable = m.readable;
  pending_.push_back(std::move(m));
  // Every worker busy and one member waiting for the next free one: enough to keep
  // the cores going, and memory stays a few members. Members copied from their
  // files may wait behind them too, but only so many, each holding its file open.
  const size_t held = static_cast<size_t>(compression_.Threads()) + 1;
  // Only queued members have a result in compression_, in the same order, so OldestReady() speaks
  // for the front member when that is queued. An unqueued front member is written at once. With 4
  // threads, held is 5: a sixth queued member makes the loop wait for the oldest even if it isn't
  // ready.
  while (!pending_.empty() && (!pending_.front().queued || compression_.OldestReady() ||
                               compression_.Queued() > held || pending_.size() > kMostMembersHeld))
    WriteOldestMember();
  return readable;
}

void PackageWriter::CopyMember(const InputFile& file, int32_t size) {
  // A 5 MiB file goes in slices of 2, 2 and 1 MiB with a stop check before each; an empty one
  // copies nothing.
  for (int64_t at = 0; at < size; at += kCopySlice) {
    StopIfAsked();
    // Part of it may be in the target already when it fails: the package cannot be finished.
    if (!CopyRange(file, at, std::min<int64_t>(kCopySlice, size - at), target_))
      throw PackageWriteError("cannot copy a member's file into the target file");
  }
}

// The offset is known only now, because the stored sizes of the members before decide it. A member
// that could not be read writes no bytes and keeps StoredMember's default sizes.
void PackageWriter::WriteOldestMember() {
  PendingMember m = std::move(pending_.front());
  pending_.pop_front();
  StoredMember stored;
  stored.offset = CheckedI32(PackagePosition() - m.offsetBase, "member offset");
  if (m.readable) {
    stored.unpackedSize = m.unpackedSize;
    if (m.queued) {
      // Waits in slices of 10 ms, so a stop request is noticed while a long compression runs.
      do StopIfAsked();
      while (!compression_.WaitForOldest(kWaitSlice));
      StoredBytes bytes;
      try {
        bytes = compression_.TakeOldest();
      } catch (const std::runtime_error& e) {
        throw PackageWriteError(e.what());
      }
      if (bytes.compressed) stored.storedSize = CheckedI32(static_cast<int64_t>(bytes.bytes.size()), "member size");
      if (bytes.file.IsOpen())
        CopyMember(bytes.file, m.unpackedSize);
      else
        Write(bytes.bytes);
    } else {
      CopyMember(m.file, m.unpackedSize);
    }
  }
  // The slot was numbered when the member was added: slot 2 of a table with 40-byte entries would
  // be bytes 80 to 119.
  m.fill(stored, std::span(entryTable_).subspan(m.slot * static_cast<size_t>(entrySize_),
                                                static_cast<size_t>(entrySize_)));
}

// Pending members must be out before the table is stored, since each fills its entry on the way.
// WriteAt takes an offset in the target file, hence packageStart_ is added.
int32_t PackageWriter::EndBlock() {
  if (blockAdded_ != blockCount_) throw PackageWriteError("fewer members than announced");
  while (!pending_.empty()) WriteOldestMember();
  if (!target_.WriteAt(packageStart_ + blockStart_, entryTable_))
    throw PackageWriteError("cannot write the target file");
  entryTable_.clear();
  return CheckedI32(PackagePosition() - blockStart_, "block size");
}

void PackageWriter::BeginItems(int32_t count) {
  BeginBlock(Stage::kItems, count, ItemEntry::kSize);
  sizes_.itemCount = count;
}

bool PackageWriter::AddItem(ItemEntry entry, MemberData data) {
  // Size() must be read before data is moved from on the next line.
  const bool compress = data.Size() <= kMaxCompressedItemSize;
  return AddMember(std::move(data), StoreCompressed(compress), 0, FillerFor(std::move(entry)));
}

void PackageWriter::EndItems() { sizes_.itemsBlockSize = EndBlock(); }

void PackageWriter::BeginMasks(int32_t count) {
  BeginBlock(Stage::kMasks, count, MaskEntry::kSize);
  sizes_.maskCount = count;
}

bool PackageWriter::AddMask(uint8_t pictureType, MemberData data) {
  return AddMember(std::move(data), StoreCompressed(true), 0, FillerFor(MaskEntry{0, 0, 0, pictureType}));
}

void PackageWriter::EndMasks() { sizes_.masksBlockSize = EndBlock(); }

void PackageWriter::BeginSounds(int32_t count) {
  BeginBlock(Stage::kSounds, count, SoundEntry::kSize);
  sizes_.soundCount = count;
}

bool PackageWriter::AddSound(const std::string& upperCaseExtension, MemberData data) {
  return AddMember(std::move(data), StoreCompressed(true), 0, FillerFor(SoundEntry{0, 0, 0, upperCaseExtension}));
}

void PackageWriter::EndSounds() { sizes_.soundsBlockSize = EndBlock(); }

void PackageWriter::WriteBackground(const std::string& lowerCaseExtension,
                                    std::span<const uint8_t> data) {
  if (stage_ > Stage::kBackground) throw PackageWriteError("background out of order");
  stage_ = Stage::kBackground;
  const std::vector<uint8_t> stored = CompressBlock(data);
  Write(stored);
  sizes_.backgroundStoredSize = CheckedI32(static_cast<int64_t>(stored.size()), "background");
  sizes_.backgroundUnpackedSize = CheckedI32(static_cast<int64_t>(data.size()), "background");
  sizes_.backgroundExtension = lowerCaseExtension;
}

void PackageWriter::BeginMusic(int32_t count) {
  BeginBlock(Stage::kMusic, count, MusicEntry::kSize);
  sizes_.musicCount = count;
}

// In a music block starting at 1000, a member written at 1250 gets offset 250, where an item's
// entry would hold 1250.
bool PackageWriter::AddMusic(const std::string& lowerCaseExtension, MemberData data) {
  // Music offsets count from the music block's start.
  return AddMember(std::move(data), StoreCompressed(true), blockStart_,
            FillerFor(MusicEntry{0, 0, 0, lowerCaseExtension}));
}

void PackageWriter::EndMusic() { sizes_.musicBlockSize = EndBlock(); }

// Fills the gathered counts, sizes and extensions into the caller's settings, whose other fields
// pass through, and returns the trailer as written. Setting kDone makes a second call throw.
PackageTrailer PackageWriter::Finish(PackageTrailer settings, const PackageTexts& texts) {
  if (stage_ == Stage::kDone) throw PackageWriteError("package already finished");
  StopIfAsked();
  stage_ = Stage::kDone;
  const std::string textBlock = texts.Encode();
  Write(std::span(reinterpret_cast<const uint8_t*>(textBlock.data()), textBlock.size()));

  settings.itemCount = sizes_.itemCount;
  settings.musicCount = sizes_.musicCount;
  settings.maskCount = sizes_.maskCount;
  settings.soundCount = sizes_.soundCount;
  settings.itemsBlockSize = sizes_.itemsBlockSize;
  settings.masksBlockSize = sizes_.masksBlockSize;
  settings.soundsBlockSize = sizes_.soundsBlockSize;
  settings.musicBlockSize = sizes_.musicBlockSize;
  settings.previewSize = sizes_.previewSize;
  settings.backgroundStoredSize = sizes_.backgroundStoredSize;
  settings.backgroundUnpackedSize = sizes_.backgroundUnpackedSize;
  settings.backgroundExtension = sizes_.backgroundExtension;
  settings.textBlockSize = CheckedI32(static_cast<int64_t>(textBlock.size()), "text block");
  // This writer makes no Flash block.
  settings.flashBlockSize = 0;
  settings.webBannerSize = sizes_.webBannerSize;
  settings.exitBannerStoredSize = sizes_.exitBannerStoredSize;
  settings.exitBannerUnpackedSize = sizes_.exitBannerUnpackedSize;
  settings.exitBannerExtension = sizes_.exitBannerExtension;
  settings.logoStoredSize = sizes_.logoStoredSize;
  settings.logoUnpackedSize = sizes_.logoUnpackedSize;
  settings.logoExtension = sizes_.logoExtension;
  // The text block is already in the position; the trailer and magic are added ahead of being
  // written, as the total is itself part of the trailer.
  settings.totalSize = CheckedI32(PackagePosition() + PackageTrailer::kSize + kMagicSize, "total");

  Write(settings.Encode());
  // The magic comes last, so that a reader can find the trailer by counting back from the
  // package's end.
  Write(std::span(reinterpret_cast<const uint8_t*>(kPackageMagic.data()), kMagicSize));
  return settings;
}

}  // namespace gd
