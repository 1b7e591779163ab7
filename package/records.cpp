/*
 * Turns the package's records into bytes and back. For the trailer and the item entry, helper
 * templates list each field's place beside a pointer to the member, and Encode and Decode walk the
 * same lists, so both directions agree on the layout. The smaller entries spell their offsets out
 * in both methods. Encoders start from a zeroed array, which keeps unused bytes at 0. Decoders of
 * fixed-size records take a span of exact length and do not judge the values, while PackageTexts
 * has a variable length and checks bounds as it goes.
 */
#include "package/records.h"

#include "package/byte_order.h"

namespace gd {

namespace {

// Offsets of the trailer's fields.
enum TrailerOffset : size_t {
  kTotalSize = 0,
  // Bytes 4 to 7 belong to no field: Encode leaves them 0 and Decode skips them.
  kItemCount = 8,
  kMusicCount = 12,
  kMaskCount = 16,
  kSeconds = 20,
  kOrder = 24,
  kItemsBlockSize = 28,
  kBackgroundStored = 32,
  kBackgroundUnpacked = 36,
  kMasksBlockSize = 40,
  kPreviewSize = 44,
  kMusicBlockSize = 48,
  kTextBlockSize = 52,
  kWebBannerSize = 56,
  kFlashBlockSize = 60,
  kExitBannerStored = 64,
  kExitBannerUnpacked = 68,
  // The logo has its unpacked size first, the reverse of the background and the exit banner.
  // Swapping the two would exchange the sizes in existing packages.
  kLogoUnpacked = 72,
  kLogoStored = 76,
  kSoundsBlockSize = 80,
  kSoundCount = 84,
  kBgColor1 = 88,
  kBgColor2 = 92,
  kGradientNum = 96,
  kBackgroundMode = 100,
  kFirstFlag = 104,  // DesktopAsBackground .. RandomForEachImage: 104..107
  kStretchMode = 108,
  kSecondFlags = 112,  // Loop .. HideUIBehavior: 112..130
  kEffectSpeed = 132,
  // Three fields of 5 bytes back to back, 136 to 150; bytes 151 to 199 are unused.
  kBackgroundExt = 136,
  kExitBannerExt = 141,
  kLogoExt = 146,
  kLogoPosition = 200,
  kLogoSpacingX = 204,
  kLogoSpacingY = 208,
  kLogoTransparentColor = 212,
  // A single byte, not an integer; 217 to 219 stay 0 and fill the record up to 220.
  kPresentation = 216,
};
// Also the distance between the three offsets (136, 141, 146), so a wider field would run into its
// neighbour.
constexpr size_t kTrailerExtWidth = 5;

// The flags at 112..130 in their stored order.
template <typename Info>
auto SecondFlags(Info& i) {
  // The position in this array is the file format: element k is stored at 112 + k, so ExitESC,
  // element 11, sits at byte 123. Reordering or inserting would change the meaning of stored
  // packages.
  return std::array{&i.Loop,          &i.Mute,           &i.Shuffle,         &i.DesktopStart,
                    &i.SplashStart,   &i.MuteVideo,      &i.AllowUserPlayList, &i.PlayOneRandom,
                    &i.ExitMouseMove, &i.ExitMouseButton, &i.ExitKeyboard,    &i.ExitESC,
                    &i.DisableTwoMonitors, &i.AllowSetWallpaper, &i.HideUIGeneral,
                    &i.HideUIPosition, &i.HideUIEffects, &i.HideUISound,    &i.HideUIBehavior};
}
// The 19 is the length of the array above, written out: 112 + 19 = 131. Change both together.
static_assert(kSecondFlags + 19 == 131, "flags end before the padding byte at 131");

template <typename Info>
auto FirstFlags(Info& i) {
  // These four fill 104 to 107 completely, as StretchMode starts at 108.
  return std::array{&i.DesktopAsBackground, &i.RandomColor, &i.RandomGradient,
                    &i.RandomForEachImage};
}

template <typename Info>
auto TrailerInts(Info& i) {
  // Order is free here, unlike in the flag lists, because each pair carries its own offset. The
  // array needs a single element type, so only int32_t members fit; flags and strings have their
  // own lists.
  return std::array{
      std::pair{kTotalSize, &i.totalSize},
      std::pair{kItemCount, &i.itemCount},
      std::pair{kMusicCount, &i.musicCount},
      std::pair{kMaskCount, &i.maskCount},
      std::pair{kSeconds, &i.Seconds},
      std::pair{kOrder, &i.Order},
      std::pair{kItemsBlockSize, &i.itemsBlockSize},
      std::pair{kBackgroundStored, &i.backgroundStoredSize},
      std::pair{kBackgroundUnpacked, &i.backgroundUnpackedSize},
      std::pair{kMasksBlockSize, &i.masksBlockSize},
      std::pair{kPreviewSize, &i.previewSize},
      std::pair{kMusicBlockSize, &i.musicBlockSize},
      std::pair{kTextBlockSize, &i.textBlockSize},
      std::pair{kWebBannerSize, &i.webBannerSize},
      std::pair{kFlashBlockSize, &i.flashBlockSize},
      std::pair{kExitBannerStored, &i.exitBannerStoredSize},
      std::pair{kExitBannerUnpacked, &i.exitBannerUnpackedSize},
      std::pair{kLogoUnpacked, &i.logoUnpackedSize},
      std::pair{kLogoStored, &i.logoStoredSize},
      std::pair{kSoundsBlockSize, &i.soundsBlockSize},
      std::pair{kSoundCount, &i.soundCount},
      std::pair{kBgColor1, &i.BgColor1},
      std::pair{kBgColor2, &i.BgColor2},
      std::pair{kGradientNum, &i.GradientNum},
      std::pair{kBackgroundMode, &i.backgroundMode},
      std::pair{kStretchMode, &i.StretchMode},
      std::pair{kEffectSpeed, &i.EffectSpeed},
      std::pair{kLogoPosition, &i.LogoPosition},
      std::pair{kLogoSpacingX, &i.LogoSpacingX},
      std::pair{kLogoSpacingY, &i.LogoSpacingY},
      std::pair{kLogoTransparentColor, &i.LogoTransparentColor},
  };
}

template <typename Info>
auto TrailerExtensions(Info& i) {
  return std::array{std::pair{kBackgroundExt, &i.backgroundExtension},
                    std::pair{kExitBannerExt, &i.exitBannerExtension},
                    std::pair{kLogoExt, &i.logoExtension}};
}

}  // namespace

PackageTrailer::Bytes PackageTrailer::Encode() const {
  // The braces zero the array, so gaps between fields come out as 0 and equal settings give equal
  // bytes.
  Bytes b{};
  for (auto [at, field] : TrailerInts(*this)) le::PutI32(b, at, *field);
  auto first = FirstFlags(*this);
  for (size_t k = 0; k < first.size(); ++k) b[kFirstFlag + k] = *first[k] ? 1 : 0;
  auto second = SecondFlags(*this);
  for (size_t k = 0; k < second.size(); ++k) b[kSecondFlags + k] = *second[k] ? 1 : 0;
  for (auto [at, field] : TrailerExtensions(*this)) le::PutChars(b, at, kTrailerExtWidth, *field);
  b[kPresentation] = presentation ? 1 : 0;
  return b;
}

// The span's fixed extent makes a caller supply exactly 220 bytes, so there is no length check.
// Counts and sizes are returned as stored, even negative ones, and have to be checked before use.
PackageTrailer PackageTrailer::Decode(std::span<const uint8_t, kSize> b) {
  PackageTrailer info;
  for (auto [at, field] : TrailerInts(info)) *field = le::GetI32(b, at);
  auto first = FirstFlags(info);
  for (size_t k = 0; k < first.size(); ++k) *first[k] = le::GetFlag(b, kFirstFlag + k);
  auto second = SecondFlags(info);
  for (size_t k = 0; k < second.size(); ++k) *second[k] = le::GetFlag(b, kSecondFlags + k);
  for (auto [at, field] : TrailerExtensions(info)) *field = le::GetChars(b, at, kTrailerExtWidth);
  info.presentation = le::GetFlag(b, kPresentation);
  return info;
}

namespace {

enum ItemOffset : size_t {
  kItemDataOffset = 0,
  kItemUnpacked = 4,
  kItemStored = 8,
  kItemExt = 12,
  kLabelPosition = 20,
  kLabelFontColor = 24,
  kLabelSpacingX = 28,
  kLabelSpacingY = 32,
  kLabelBackgroundColor = 36,
  // The string and the byte after it take 252 bytes, 40 to 291, which puts the next integer at
  // 292, a multiple of 4.
  kLabelFontName = 40,
  kLabelFontStyle = 292,
  kLabelFontSize = 296,
  kLabelText = 300,
  kLabelTransparent = 552,
  kLabelAntialias = 556,
  kLabelShadow = 560,
  kImageDuration = 564,
  kSizeAndPosition = 568,
  kMaskIndex = 572,
  kSoundIndex = 576,
  kImageEffect = 580,
  kItemEffects = 584,
  kItemSpeed = 836,
};
// Bytes 12 to 19 in both item and music entries.
constexpr size_t kEntryExtWidth = 8;
// These tie the offsets to the short string size, so changing that size stops the build instead of
// letting a string overlap the field behind it.
static_assert(kLabelFontName + le::kShortStringSize + 1 == kLabelFontStyle);
static_assert(kLabelText + le::kShortStringSize + 1 == kLabelTransparent);
static_assert(kItemEffects + le::kShortStringSize + 1 == kItemSpeed);
static_assert(kItemSpeed + 4 == ItemEntry::kSize);

// Works like TrailerInts. The -1 defaults of fields such as maskIndex go through as ordinary
// signed values, so "none set" differs from index 0.
template <typename Entry>
auto ItemInts(Entry& e) {
  return std::array{
      std::pair{kItemDataOffset, &e.dataOffset},
      std::pair{kItemUnpacked, &e.unpackedSize},
      std::pair{kItemStored, &e.storedSize},
      std::pair{kLabelPosition, &e.LabelPosition},
      std::pair{kLabelFontColor, &e.LabelFontColor},
      std::pair{kLabelSpacingX, &e.LabelSpacingX},
      std::pair{kLabelSpacingY, &e.LabelSpacingY},
      std::pair{kLabelBackgroundColor, &e.LabelBackgroundColor},
      std::pair{kLabelFontStyle, &e.LabelFontStyle},
      std::pair{kLabelFontSize, &e.LabelFontSize},
      std::pair{kLabelTransparent, &e.LabelTransparent},
      std::pair{kLabelAntialias, &e.LabelAntialias},
      std::pair{kLabelShadow, &e.LabelShadow},
      std::pair{kImageDuration, &e.ImageDuration},
      std::pair{kSizeAndPosition, &e.sizeAndPosition},
      std::pair{kMaskIndex, &e.maskIndex},
      std::pair{kSoundIndex, &e.soundIndex},
      std::pair{kImageEffect, &e.ImageEffect},
      std::pair{kItemSpeed, &e.transitionSpeed},
  };
}

template <typename Entry>
auto ItemShortStrings(Entry& e) {
  return std::array{std::pair{kLabelFontName, &e.LabelFontName},
                    std::pair{kLabelText, &e.LabelText},
                    std::pair{kItemEffects, &e.effectSelection}};
}

}  // namespace

ItemEntry::Bytes ItemEntry::Encode() const {
  Bytes b{};
  for (auto [at, field] : ItemInts(*this)) le::PutI32(b, at, *field);
  le::PutChars(b, kItemExt, kEntryExtWidth, extension);
  for (auto [at, field] : ItemShortStrings(*this)) le::PutShortString(b, at, *field);
  return b;
}

ItemEntry ItemEntry::Decode(std::span<const uint8_t, kSize> b) {
  ItemEntry e;
  for (auto [at, field] : ItemInts(e)) *field = le::GetI32(b, at);
  e.extension = le::GetChars(b, kItemExt, kEntryExtWidth);
  for (auto [at, field] : ItemShortStrings(e)) *field = le::GetShortString(b, at);
  return e;
}

MaskEntry::Bytes MaskEntry::Encode() const {
  Bytes b{};
  le::PutI32(b, 0, dataOffset);
  le::PutI32(b, 4, unpackedSize);
  le::PutI32(b, 8, storedSize);
  // Bytes 13 to 15 stay 0 and fill the entry up to 16.
  b[12] = pictureType;
  return b;
}

MaskEntry MaskEntry::Decode(std::span<const uint8_t, kSize> b) {
  MaskEntry e;
  e.dataOffset = le::GetI32(b, 0);
  e.unpackedSize = le::GetI32(b, 4);
  e.storedSize = le::GetI32(b, 8);
  // Taken as it is: a value above 2 is passed on to the caller.
  e.pictureType = b[12];
  return e;
}

namespace {
// Together with the count byte at 12 the extension occupies bytes 12 to 16; 17 to 19 stay 0.
constexpr size_t kSoundExtChars = 4;
}

SoundEntry::Bytes SoundEntry::Encode() const {
  Bytes b{};
  le::PutI32(b, 0, dataOffset);
  le::PutI32(b, 4, unpackedSize);
  le::PutI32(b, 8, storedSize);
  // Cut before the count is stored, so count and characters agree: a 5-character extension is
  // stored with count 4 and its first 4 characters.
  const size_t n = extension.size() < kSoundExtChars ? extension.size() : kSoundExtChars;
  b[12] = static_cast<uint8_t>(n);
  le::PutChars(b, 13, kSoundExtChars, std::string_view(extension).substr(0, n));
  return b;
}

SoundEntry SoundEntry::Decode(std::span<const uint8_t, kSize> b) {
  SoundEntry e;
  e.dataOffset = le::GetI32(b, 0);
  e.unpackedSize = le::GetI32(b, 4);
  e.storedSize = le::GetI32(b, 8);
  size_t n = b[12];
  // The count comes from the file. A value of 200 would otherwise read far past the 20-byte entry;
  // capped at 4, the read ends at byte 16.
  if (n > kSoundExtChars) n = kSoundExtChars;
  e.extension.assign(reinterpret_cast<const char*>(b.data() + 13), n);
  return e;
}

// Only the first 20 bytes carry data; 20 to 839 are written as 0 but must be there, since the
// entry size sets where the next entry starts.
MusicEntry::Bytes MusicEntry::Encode() const {
  Bytes b{};
  le::PutI32(b, 0, dataOffset);
  le::PutI32(b, 4, unpackedSize);
  le::PutI32(b, 8, storedSize);
  le::PutChars(b, 12, kEntryExtWidth, extension);
  return b;
}

MusicEntry MusicEntry::Decode(std::span<const uint8_t, kSize> b) {
  MusicEntry e;
  e.dataOffset = le::GetI32(b, 0);
  e.unpackedSize = le::GetI32(b, 4);
  e.storedSize = le::GetI32(b, 8);
  e.extension = le::GetChars(b, 12, kEntryExtWidth);
  return e;
}

// Strings follow one another without an index, so a string's place in the array is its identity.
// Positions 3, 4 and 8 have no name in Index but are written too, and an empty text still takes
// its 2 count bytes: twelve empty ones make 24 bytes.
std::string PackageTexts::Encode() const {
  std::string out;
  for (const std::string& text : texts) {
    const size_t n = text.size() < kMaxLength ? text.size() : kMaxLength;
    // Low byte first, as GetU16 reads it back: length 300 is 0x012C and is stored as 2C 01.
    out.push_back(static_cast<char>(n & 0xFF));
    out.push_back(static_cast<char>(n >> 8));
    out.append(text, 0, n);
  }
  return out;
}

// Reads the strings in order, since each start depends on the lengths before it. On false, out
// keeps the strings read so far and the rest is untouched. Bytes after the twelfth string are
// ignored.
bool PackageTexts::Decode(std::span<const uint8_t> block, PackageTexts& out) {
  size_t at = 0;
  for (std::string& text : out.texts) {
    // at never passes block.size(), because both steps forward are checked first; so this unsigned
    // subtraction cannot wrap. With 1 byte left the count itself does not fit.
    if (block.size() - at < 2) return false;
    const size_t n = le::GetU16(block, at);
    at += 2;
    if (block.size() - at < n) return false;
    text.assign(reinterpret_cast<const char*>(block.data() + at), n);
    at += n;
  }
  return true;
}

}  // namespace gd
