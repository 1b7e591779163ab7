/*
 * Converts the trailer, the member entries and the text block to package bytes and back. A
 * fixed-size record's Encode and Decode both run the same layout lambda, one with a field writer
 * and the other with a field reader, so an edited offset changes both directions. The text block
 * has no fixed offsets: its strings are length-prefixed, so each can be found only by walking
 * those before it.
 */
#include "package/records.h"

#include "package/byte_order.h"
#include "package/record_fields.h"

namespace gd {

namespace {

// Extension fields: five bytes each in the trailer, eight in item and music
// entries, four counted characters in sound entries.
constexpr size_t kTrailerExtWidth = 5;
constexpr size_t kEntryExtWidth = 8;
constexpr size_t kSoundExtChars = 4;

// The record is taken as auto& so that one lambda accepts the const record of Encode and the
// mutable one of Decode. No field covers bytes 4 to 7 and 151 to 199: they are written as zero and
// ignored when read.
constexpr auto kTrailerLayout = [](auto& t, auto& f) {
  f.Int32s(0, {&t.totalSize});
  // List order decides the offsets. The 24 numbers fill bytes 8 to 103, so one more would run into
  // the flags at 104, which the size assertion below would not notice. The logo's unpacked size
  // comes before its stored size, the reverse of the background and the exit banner.
  f.Int32s(8, {&t.itemCount, &t.musicCount, &t.maskCount, &t.seconds, &t.order, &t.itemsBlockSize,
               &t.backgroundStoredSize, &t.backgroundUnpackedSize, &t.masksBlockSize, &t.previewSize,
               &t.musicBlockSize, &t.textBlockSize, &t.webBannerSize, &t.flashBlockSize,
               &t.exitBannerStoredSize, &t.exitBannerUnpackedSize, &t.logoUnpackedSize, &t.logoStoredSize,
               &t.soundsBlockSize, &t.soundCount, &t.backgroundColor1, &t.backgroundColor2,
               &t.gradientNumber, &t.backgroundMode});
  f.Bools(104, {&t.desktopAsBackground, &t.randomColor, &t.randomGradient, &t.randomForEachImage});
  f.Int32s(108, {&t.stretchMode});
  // 112..130, then one byte of padding.
  f.Bools(112, {&t.loop, &t.mute, &t.shuffle, &t.desktopStart, &t.splashStart, &t.muteVideo,
                &t.allowUserPlaylist, &t.playOneRandom, &t.exitOnMouseMove, &t.exitOnMouseButton,
                &t.exitOnKeyboard, &t.exitOnEscape, &t.disableTwoMonitors, &t.allowSetWallpaper,
                &t.hideGeneralPage, &t.hidePositionPage, &t.hideEffectsPage, &t.hideSoundPage,
                &t.hideBehaviorPage});
  f.Int32s(132, {&t.effectSpeed});
  // The areas start at 136, 141 and 146; a five-byte extension leaves no zero behind it.
  f.Chars(136, kTrailerExtWidth, {&t.backgroundExtension, &t.exitBannerExtension, &t.logoExtension});
  f.Int32s(200, {&t.logoPosition, &t.logoSpacingX, &t.logoSpacingY, &t.logoTransparentColor});
  f.Bools(216, {&t.presentation});
};
// The last field and the three bytes of padding behind it.
static_assert(216 + 1 + 3 == PackageTrailer::kSize);

// Where a member's bytes are: the first twelve bytes of every member entry.
constexpr auto kStoredPlace = [](auto& e, auto& f) {
  f.Int32s(0, {&e.dataOffset, &e.unpackedSize, &e.storedSize});
};

// Each short string is followed by one byte of padding.
constexpr size_t kShortStringStride = le::kShortStringSize + 1;

// The assertion below makes the string stride 252 bytes, so the runs meet without gaps: font name
// from 40, style and size from 292, label text from 300, eight numbers from 552, effect selection
// from 584, transition speed at 836.
constexpr auto kItemLayout = [](auto& e, auto& f) {
  kStoredPlace(e, f);
  f.Chars(12, kEntryExtWidth, {&e.extension});
  f.Int32s(20, {&e.labelPosition, &e.labelFontColor, &e.labelSpacingX, &e.labelSpacingY,
                &e.labelBackgroundColor});
  f.ShortString(40, e.labelFontName);
  f.Int32s(40 + kShortStringStride, {&e.labelFontStyle, &e.labelFontSize});
  f.ShortString(300, e.labelText);
  f.Int32s(300 + kShortStringStride, {&e.labelTransparent, &e.labelAntialias, &e.labelShadow,
                                      &e.imageDuration, &e.sizeAndPosition, &e.maskIndex, &e.soundIndex,
                                      &e.imageEffect});
  f.ShortString(584, e.effectSelection);
  f.Int32s(584 + kShortStringStride, {&e.transitionSpeed});
};
static_assert(584 + kShortStringStride + 4 == ItemEntry::kSize);

constexpr auto kMaskLayout = [](auto& e, auto& f) {
  kStoredPlace(e, f);
  f.UInt8s(12, {&e.pictureType});
};
static_assert(12 + 1 + 3 == MaskEntry::kSize);  // three bytes of padding

// Byte 12 holds the count and 13 to 16 the characters: "WAV" gives 3, then W, A, V and a zero.
constexpr auto kSoundLayout = [](auto& e, auto& f) {
  kStoredPlace(e, f);
  f.CountedChars(12, kSoundExtChars, e.extension);
};
static_assert(12 + 1 + kSoundExtChars + 3 == SoundEntry::kSize);  // three bytes of padding

constexpr auto kMusicLayout = [](auto& e, auto& f) {
  kStoredPlace(e, f);
  f.Chars(12, kEntryExtWidth, {&e.extension});
};
static_assert(12 + kEntryExtWidth <= MusicEntry::kSize);  // the rest is zero

}  // namespace

PackageTrailer::Bytes PackageTrailer::Encode() const { return EncodeRecord<kSize>(*this, kTrailerLayout); }
PackageTrailer PackageTrailer::Decode(std::span<const uint8_t, kSize> b) {
  return DecodeRecord<PackageTrailer>(b, kTrailerLayout);
}

ItemEntry::Bytes ItemEntry::Encode() const { return EncodeRecord<kSize>(*this, kItemLayout); }
ItemEntry ItemEntry::Decode(std::span<const uint8_t, kSize> b) { return DecodeRecord<ItemEntry>(b, kItemLayout); }

MaskEntry::Bytes MaskEntry::Encode() const { return EncodeRecord<kSize>(*this, kMaskLayout); }
MaskEntry MaskEntry::Decode(std::span<const uint8_t, kSize> b) { return DecodeRecord<MaskEntry>(b, kMaskLayout); }

SoundEntry::Bytes SoundEntry::Encode() const { return EncodeRecord<kSize>(*this, kSoundLayout); }
SoundEntry SoundEntry::Decode(std::span<const uint8_t, kSize> b) { return DecodeRecord<SoundEntry>(b, kSoundLayout); }

MusicEntry::Bytes MusicEntry::Encode() const { return EncodeRecord<kSize>(*this, kMusicLayout); }
MusicEntry MusicEntry::Decode(std::span<const uint8_t, kSize> b) { return DecodeRecord<MusicEntry>(b, kMusicLayout); }

std::string PackageTexts::Encode() const {
  std::string out;
  for (const std::string& text : texts) {
    const size_t n = text.size() < kMaxLength ? text.size() : kMaxLength;
    // Low byte first: a text of 300 bytes gets the prefix 0x2C, 0x01. The cut above keeps the
    // length within these two bytes.
    out.push_back(static_cast<char>(n & 0xFF));
    out.push_back(static_cast<char>(n >> 8));
    out.append(text, 0, n);
  }
  return out;
}

// On false, the strings before the failing one have already been replaced in `out`. Bytes behind
// the twelfth string are ignored.
bool PackageTexts::Decode(std::span<const uint8_t> block, PackageTexts& out) {
  size_t at = 0;
  for (std::string& text : out.texts) {
    // `at` never passes block.size(), so the unsigned subtraction cannot wrap; both checks must
    // stay ahead of the reads and advances they guard.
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
