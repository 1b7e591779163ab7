#include "package/package_writer.h"

#include <limits>
#include <system_error>

#include "package/zlib_block.h"

namespace gd {

namespace {

int32_t CheckedI32(int64_t value, const char* what) {
  if (value < 0 || value > std::numeric_limits<int32_t>::max())
    throw PackageWriteError(std::string("package too large: ") + what);
  return static_cast<int32_t>(value);
}

}  // namespace

PackageWriter::PackageWriter(OutputFile& target, std::filesystem::path dataWorkFile,
                             std::filesystem::path musicWorkFile)
    : target_(target),
      dataWorkPath_(std::move(dataWorkFile)),
      musicWorkPath_(std::move(musicWorkFile)),
      packageStart_(target.Position()) {}

PackageWriter::~PackageWriter() {
  dataWork_ = OutputFile();
  musicWork_ = OutputFile();
  std::error_code ignored;
  std::filesystem::remove(dataWorkPath_, ignored);
  std::filesystem::remove(musicWorkPath_, ignored);
}

void PackageWriter::Write(std::span<const uint8_t> bytes) {
  if (!target_.Write(bytes)) throw PackageWriteError("cannot write the target file");
}

void PackageWriter::WritePreview(std::span<const uint8_t> bmp) {
  if (stage_ != Stage::kPreview) throw PackageWriteError("preview out of order");
  Write(bmp);
  sizes_.previewSize = CheckedI32(static_cast<int64_t>(bmp.size()), "preview");
}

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

void PackageWriter::BeginBlock(Stage stage, int32_t count, int64_t entrySize, OutputFile& work) {
  if (stage < stage_ || count < 0) throw PackageWriteError("block out of order");
  stage_ = stage;
  blockCount_ = count;
  blockWritten_ = 0;
  collected_ = 0;
  blockStart_ = PackagePosition();
  entriesEnd_ = blockStart_ + entrySize * count;
  const auto& path = (&work == &musicWork_) ? musicWorkPath_ : dataWorkPath_;
  work = OutputFile::Create(path);
  if (!work.IsOpen()) throw PackageWriteError("cannot create a work file");
}

PackageWriter::StoredMember PackageWriter::CollectMember(const MemberData& data, bool compress,
                                                          int64_t base) {
  if (blockWritten_ >= blockCount_) throw PackageWriteError("more members than announced");
  ++blockWritten_;
  OutputFile& work = stage_ == Stage::kMusic ? musicWork_ : dataWork_;
  StoredMember m;
  m.offset = CheckedI32(entriesEnd_ - base + collected_, "member offset");
  if (!data) return m;  // unreadable: an empty entry
  m.unpackedSize = CheckedI32(static_cast<int64_t>(data->size()), "member size");
  if (compress) {
    const std::vector<uint8_t> stored = CompressBlock(*data);
    m.storedSize = CheckedI32(static_cast<int64_t>(stored.size()), "member size");
    if (!work.Write(stored)) throw PackageWriteError("cannot write a work file");
    collected_ += m.storedSize;
  } else {
    if (!work.Write(*data)) throw PackageWriteError("cannot write a work file");
    collected_ += m.unpackedSize;
  }
  return m;
}

int32_t PackageWriter::EndBlock(const std::filesystem::path& workPath, OutputFile& work) {
  if (blockWritten_ != blockCount_) throw PackageWriteError("fewer members than announced");
  if (!work.Close()) throw PackageWriteError("cannot write a work file");
  const InputFile collected = InputFile::Open(workPath);
  if (!collected.IsOpen() || collected.Size() != collected_)
    throw PackageWriteError("cannot read a work file back");
  if (!CopyRange(collected, 0, collected.Size(), target_))
    throw PackageWriteError("cannot write the target file");
  return CheckedI32(PackagePosition() - blockStart_, "block size");
}

void PackageWriter::BeginItems(int32_t count) {
  BeginBlock(Stage::kItems, count, ItemEntry::kSize, dataWork_);
  sizes_.itemCount = count;
}

void PackageWriter::AddItem(ItemEntry entry, const MemberData& data) {
  const bool compress = data && static_cast<int64_t>(data->size()) <= kMaxCompressedItemSize;
  const StoredMember m = CollectMember(data, compress, 0);
  entry.dataOffset = m.offset;
  entry.unpackedSize = m.unpackedSize;
  entry.storedSize = m.storedSize;
  Write(entry.Encode());
}

void PackageWriter::EndItems() { sizes_.itemsBlockSize = EndBlock(dataWorkPath_, dataWork_); }

void PackageWriter::BeginMasks(int32_t count) {
  BeginBlock(Stage::kMasks, count, MaskEntry::kSize, dataWork_);
  sizes_.maskCount = count;
}

void PackageWriter::AddMask(uint8_t pictureType, const MemberData& data) {
  const StoredMember m = CollectMember(data, true, 0);
  MaskEntry entry{m.offset, m.unpackedSize, m.storedSize, pictureType};
  Write(entry.Encode());
}

void PackageWriter::EndMasks() { sizes_.masksBlockSize = EndBlock(dataWorkPath_, dataWork_); }

void PackageWriter::BeginSounds(int32_t count) {
  BeginBlock(Stage::kSounds, count, SoundEntry::kSize, dataWork_);
  sizes_.soundCount = count;
}

void PackageWriter::AddSound(const std::string& upperCaseExtension, const MemberData& data) {
  const StoredMember m = CollectMember(data, true, 0);
  SoundEntry entry{m.offset, m.unpackedSize, m.storedSize, upperCaseExtension};
  Write(entry.Encode());
}

void PackageWriter::EndSounds() { sizes_.soundsBlockSize = EndBlock(dataWorkPath_, dataWork_); }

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
  BeginBlock(Stage::kMusic, count, MusicEntry::kSize, musicWork_);
  sizes_.musicCount = count;
}

void PackageWriter::AddMusic(const std::string& lowerCaseExtension, const MemberData& data) {
  // Music offsets count from the music block's start.
  const StoredMember m = CollectMember(data, true, blockStart_);
  MusicEntry entry{m.offset, m.unpackedSize, m.storedSize, lowerCaseExtension};
  Write(entry.Encode());
}

void PackageWriter::EndMusic() { sizes_.musicBlockSize = EndBlock(musicWorkPath_, musicWork_); }

PackageTrailer PackageWriter::Finish(PackageTrailer settings, const PackageTexts& texts) {
  if (stage_ == Stage::kDone) throw PackageWriteError("package already finished");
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
  settings.totalSize = CheckedI32(PackagePosition() + PackageTrailer::kSize + kMagicSize, "total");

  Write(settings.Encode());
  Write(std::span(reinterpret_cast<const uint8_t*>(kPackageMagic.data()), kMagicSize));
  return settings;
}

}  // namespace gd
