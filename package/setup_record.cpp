#include "package/setup_record.h"

#include "package/byte_order.h"
#include "package/record_fields.h"

namespace gd {

namespace {

enum SetupOffset : size_t {
  kEmbeddedSize = 0,
  kScreensaverName = 4,
  kTitle = 260,
  kWebsite = 292,
  kAddRemove = 394,  // then the start menu and desktop shortcut flags
  kTextsSize = 400,  // then the readme's, second text's and language data's lengths
  kSystemFolder = 417,
  kSubfolder = 668,
};
// Zero-terminated fields: the area holds the text and at least one zero.
constexpr size_t kNameArea = 256;
constexpr size_t kTitleArea = 32;
constexpr size_t kWebsiteArea = 102;
static_assert(kScreensaverName + kNameArea == kTitle);
static_assert(kTitle + kTitleArea == kWebsite);
static_assert(kWebsite + kWebsiteArea == kAddRemove);
static_assert(kTextsSize + 4 * 4 + 1 == kSystemFolder);
static_assert(kSubfolder + le::kShortStringSize + 1 == SetupRecord::kSize);
static_assert(SetupRecord::kSize + 10 == SetupRecord::kTailSize);

constexpr auto kSetupLayout = [](auto& r, auto& f) {
  f.Int32s(kEmbeddedSize, {&r.embeddedSize});
  f.TerminatedChars(kScreensaverName, kNameArea, r.screensaverName);
  f.TerminatedChars(kTitle, kTitleArea, r.title);
  f.TerminatedChars(kWebsite, kWebsiteArea, r.website);
  f.Bools(kAddRemove, {&r.addRemoveEntry, &r.startMenuShortcuts, &r.desktopShortcut});
  f.Int32s(kTextsSize, {&r.textsSize, &r.readmeLength, &r.secondTextLength, &r.languageDataLength});
  f.ShortString(kSystemFolder, r.systemFolder);
  f.ShortString(kSubfolder, r.subfolder);
};

}  // namespace

SetupRecord::Bytes SetupRecord::Encode() const { return EncodeRecord<kSize>(*this, kSetupLayout); }

SetupRecord SetupRecord::Decode(std::span<const uint8_t, kSize> b) {
  return DecodeRecord<SetupRecord>(b, kSetupLayout);
}

}  // namespace gd
