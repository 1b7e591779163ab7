/*
 * Takes a setup file apart from its end. The tail holds the record and a magic; embeddedSize
 * counts back from the end of the file to where the installer's own bytes stop. From there the
 * file holds the screensaver, the readme, the second text, the language data and the tail.
 * ReadSetup checks the lengths before it uses them as offsets, and returns either the contents or
 * one kind of damage.
 */
#include "installer/core/setup_file.h"

#include <array>
#include <cstring>
#include <vector>

#include "package/binary_file.h"
#include "package/package_reader.h"
#include "package/records.h"

namespace gd {

namespace {

// A readme or a translation table larger than this is not something a builder
// writes: refusing it keeps a hostile length from asking for gigabytes.
constexpr int64_t kLargestText = 64 * 1024 * 1024;

// Callers pass lengths already found to be between 0 and kLargestText, which makes the cast and
// the allocation sound. A zero length leaves out as it was and reads nothing.
bool ReadText(const InputFile& file, int64_t offset, int64_t length, std::string& out) {
  if (length == 0) return true;
  std::vector<uint8_t> bytes(static_cast<size_t>(length));
  if (!file.ReadAt(offset, bytes)) return false;
  out.assign(bytes.begin(), bytes.end());
  return true;
}

}  // namespace

std::string_view SetupDamageMessage(SetupDamage damage) {
  switch (damage) {
    case SetupDamage::kUnreadable:
      return "The setup file cannot be read.";
    case SetupDamage::kNoSetupData:
      return "This setup is damaged: it carries no screensaver (the file may be cut short).";
    case SetupDamage::kBadLengths:
      return "This setup is damaged: its parts do not fit the file (the file may be cut short).";
    case SetupDamage::kBadScreensaver:
      return "This setup is damaged: the screensaver inside it cannot be read.";
  }
  // Reached only by a value outside the enum; the switch has no default.
  return "This setup is damaged.";
}

SetupReadResult ReadSetup(const std::filesystem::path& path) {
  const InputFile file = InputFile::Open(path);
  if (!file.IsOpen()) return SetupDamage::kUnreadable;
  const int64_t size = file.Size();
  if (size < SetupRecord::kTailSize) return SetupDamage::kNoSetupData;

  std::array<uint8_t, SetupRecord::kTailSize> tail{};
  if (!file.ReadAt(size - SetupRecord::kTailSize, tail)) return SetupDamage::kUnreadable;
  // The magic is compared before the record is decoded, so a file without setup data is reported
  // as such and not as one with bad lengths.
  if (std::memcmp(tail.data() + SetupRecord::kSize, kPackageMagic.data(), kMagicSize) != 0)
    return SetupDamage::kNoSetupData;

  SetupContents setup;
  setup.record = SetupRecord::Decode(std::span<const uint8_t, SetupRecord::kSize>(tail.data(), SetupRecord::kSize));
  const SetupRecord& r = setup.record;

  // Every length is a 32-bit value of the file: the sums below are 64-bit and
  // cannot overflow.
  if (r.embeddedSize < SetupRecord::kTailSize || r.embeddedSize > size) return SetupDamage::kBadLengths;
  if (r.textsSize < 0 || r.readmeLength < 0 || r.secondTextLength < 0 || r.languageDataLength < 0)
    return SetupDamage::kBadLengths;
  // The first operand is widened so that the whole sum is 64-bit. Lengths 10, 0 and 5 need a
  // textsSize of exactly 15.
  if (int64_t{r.readmeLength} + r.secondTextLength + r.languageDataLength != r.textsSize)
    return SetupDamage::kBadLengths;
  // The second text needs no limit here, as it is stepped over and not loaded.
  if (r.readmeLength > kLargestText || r.languageDataLength > kLargestText) return SetupDamage::kBadLengths;
  // With a file of 1000 bytes and an embeddedSize of 900, the stub is the first 100 bytes and the
  // screensaver starts at offset 100.
  setup.stubSize = size - r.embeddedSize;
  setup.screensaverOffset = setup.stubSize;
  setup.screensaverSize = int64_t{r.embeddedSize} - SetupRecord::kTailSize - r.textsSize;
  // This also catches a negative size, which results when the texts and the tail claim more than
  // embeddedSize.
  if (setup.screensaverSize < kTrailerAndMagicSize) return SetupDamage::kBadLengths;

  // The texts start where the screensaver ends, so this offset also serves as the package's end
  // below.
  const int64_t textsOffset = setup.screensaverOffset + setup.screensaverSize;
  if (!ReadText(file, textsOffset, r.readmeLength, setup.readme) ||
      !ReadText(file, textsOffset + r.readmeLength + r.secondTextLength, r.languageDataLength,
                setup.languageData))
    return SetupDamage::kUnreadable;

  // The screensaver must hold a whole package, with the runtime's code before it.
  const auto package = PackageReader::OpenEndingAt(path, textsOffset);
  // A package starting exactly at the screensaver's offset is refused too, since no code would
  // precede it.
  if (!package || package->PackageStart() <= setup.screensaverOffset) return SetupDamage::kBadScreensaver;
  setup.authorText = package->Texts().texts[PackageTexts::kAuthorText];
  return setup;
}

}  // namespace gd
