/*
 * Converts the setup record between its struct and a fixed block of 920 bytes. Both directions go
 * through the same offsets and area sizes, so Encode and Decode agree on the layout as long as
 * neither uses a position of its own. Numbers, flags and texts are placed by the helpers of the le
 * namespace, and the assertions below tie neighbouring fields together at compile time.
 */
#include "package/setup_record.h"

#include "package/byte_order.h"

namespace gd {

namespace {

// Byte positions within the record. They are not contiguous: bytes 397 to 399 and byte 416 belong
// to no field.
enum SetupOffset : size_t {
  kEmbeddedSize = 0,
  kScreensaverName = 4,
  kTitle = 260,
  kWebsite = 292,
  kAddRemove = 394,
  kStartMenu = 395,
  kDesktopShortcuts = 396,
  kTextsSize = 400,
  kReadmeLength = 404,
  kSecondTextLength = 408,
  kLanguageDataLength = 412,
  kSystemFolder = 417,
  kSubfolder = 668,
};
// Zero-terminated fields: the area holds the text and at least one zero.
constexpr size_t kNameArea = 256;
constexpr size_t kTitleArea = 32;
constexpr size_t kWebsiteArea = 102;
// For example 4 + 256 = 260, 260 + 32 = 292 and 292 + 102 = 394: resizing one area without moving
// the fields behind it stops the build.
static_assert(kScreensaverName + kNameArea == kTitle);
static_assert(kTitle + kTitleArea == kWebsite);
static_assert(kWebsite + kWebsiteArea == kAddRemove);
static_assert(kSubfolder + le::kShortStringSize + 1 == SetupRecord::kSize);
static_assert(SetupRecord::kSize + 10 == SetupRecord::kTailSize);

// Passes on at most area - 1 bytes, so a 40-byte title keeps 31 and byte 291 stays free for the
// zero.
void PutTerminated(std::span<uint8_t> b, size_t at, size_t area, const std::string& text) {
  le::PutChars(b, at, area - 1, text);
  b[at + area - 1] = 0;
}

}  // namespace

SetupRecord::Bytes SetupRecord::Encode() const {
  // Zeroed first, so the gaps between fields are the same in every record.
  Bytes b{};
  le::PutI32(b, kEmbeddedSize, embeddedSize);
  PutTerminated(b, kScreensaverName, kNameArea, screensaverName);
  PutTerminated(b, kTitle, kTitleArea, title);
  PutTerminated(b, kWebsite, kWebsiteArea, website);
  le::PutU8(b, kAddRemove, AddRemove);
  le::PutU8(b, kStartMenu, StartMenu);
  le::PutU8(b, kDesktopShortcuts, DesktopShortcuts);
  le::PutI32(b, kTextsSize, textsSize);
  le::PutI32(b, kReadmeLength, readmeLength);
  le::PutI32(b, kSecondTextLength, secondTextLength);
  le::PutI32(b, kLanguageDataLength, languageDataLength);
  le::PutShortString(b, kSystemFolder, systemFolder);
  le::PutShortString(b, kSubfolder, subfolder);
  return b;
}

SetupRecord SetupRecord::Decode(std::span<const uint8_t, kSize> b) {
  SetupRecord r;
  r.embeddedSize = le::GetI32(b, kEmbeddedSize);
  r.screensaverName = le::GetChars(b, kScreensaverName, kNameArea);
  r.title = le::GetChars(b, kTitle, kTitleArea);
  r.website = le::GetChars(b, kWebsite, kWebsiteArea);
  r.AddRemove = le::GetFlag(b, kAddRemove);
  r.StartMenu = le::GetFlag(b, kStartMenu);
  r.DesktopShortcuts = le::GetFlag(b, kDesktopShortcuts);
  r.textsSize = le::GetI32(b, kTextsSize);
  r.readmeLength = le::GetI32(b, kReadmeLength);
  r.secondTextLength = le::GetI32(b, kSecondTextLength);
  r.languageDataLength = le::GetI32(b, kLanguageDataLength);
  r.systemFolder = le::GetShortString(b, kSystemFolder);
  r.subfolder = le::GetShortString(b, kSubfolder);
  return r;
}

}  // namespace gd
