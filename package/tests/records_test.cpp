/*
 * Pins the byte layout of the package records. The tests encode a filled record, look at single
 * bytes and little-endian integers at fixed offsets, then decode the bytes and compare. The
 * offsets are checked directly because a round trip alone would still pass if Encode and Decode
 * agreed on a wrong place. Strings that exceed their area are cut, not rejected.
 */
#include "package/records.h"

#include <gtest/gtest.h>

#include "package/byte_order.h"

namespace gd {
namespace {

TEST(TrailerRecord, FieldsLandAtTheirOffsets) {
  PackageTrailer info;
  info.totalSize = 0x01020304;
  info.itemCount = 7;
  // From here several fields hold their own byte offset as value, so the loop below can compare
  // each integer with its position, and a swapped pair shows which fields moved.
  info.itemsBlockSize = 28;
  info.backgroundStoredSize = 32;
  info.masksBlockSize = 40;
  info.previewSize = 44;
  info.musicBlockSize = 48;
  info.textBlockSize = 52;
  info.logoUnpackedSize = 72;
  info.logoStoredSize = 76;
  info.soundsBlockSize = 80;
  info.backgroundColor1 = kNoColor;
  info.stretchMode = 5;
  info.randomForEachImage = true;
  info.loop = true;
  info.hideBehaviorPage = true;
  info.effectSpeed = -3;
  info.backgroundExtension = ".jpeg";
  info.logoTransparentColor = 212;
  info.presentation = true;

  const auto b = info.Encode();
  ASSERT_EQ(b.size(), 220u);
  EXPECT_EQ(b[0], 0x04);
  EXPECT_EQ(b[3], 0x01);
  for (int at : {28, 32, 40, 44, 48, 52, 72, 76, 80, 212}) EXPECT_EQ(le::GetI32(b, at), at) << at;
  EXPECT_EQ(le::GetI32(b, 8), 7);
  EXPECT_EQ(le::GetI32(b, 88), 0x1FFFFFFF);
  EXPECT_EQ(le::GetI32(b, 108), 5);
  EXPECT_EQ(b[107], 1);  // randomForEachImage
  EXPECT_EQ(b[112], 1);  // loop
  EXPECT_EQ(b[130], 1);  // hideBehaviorPage
  // One byte of padding brings the next integer to 132, a multiple of four.
  EXPECT_EQ(b[131], 0);  // padding
  EXPECT_EQ(le::GetI32(b, 132), -3);
  EXPECT_EQ(b[216], 1);
  // ".jpeg" fills the five bytes with no terminator.
  EXPECT_EQ(std::string(b.begin() + 136, b.begin() + 141), ".jpeg");
  EXPECT_EQ(b[141], 0);

  const PackageTrailer back = PackageTrailer::Decode(b);
  EXPECT_EQ(back.backgroundExtension, ".jpeg");
  // Encoding the decoded record again compares the remaining fields without naming them.
  EXPECT_EQ(back.Encode(), b);
}

TEST(ItemEntry, FieldsLandAtTheirOffsetsAndShortStringsAreCut) {
  ItemEntry e;
  e.dataOffset = 100;
  e.extension = ".jpeg";
  e.labelFontName = "Verdana";
  e.labelText = std::string(300, 'x');
  e.labelShadow = 1;
  e.sizeAndPosition = -1;
  e.effectSelection = std::string("\x01\x78", 2);
  e.transitionSpeed = 4;

  const auto b = e.Encode();
  ASSERT_EQ(b.size(), 840u);
  EXPECT_EQ(le::GetI32(b, 0), 100);
  EXPECT_EQ(std::string(b.begin() + 12, b.begin() + 17), ".jpeg");
  EXPECT_EQ(b[40], 7);  // short string length byte
  // The 300 characters are cut to 250 and the length byte says so; the text then fills bytes 301
  // to 550.
  EXPECT_EQ(b[300], 250);
  EXPECT_EQ(b[551], 0);  // padding after the label text
  EXPECT_EQ(le::GetI32(b, 560), 1);
  EXPECT_EQ(le::GetI32(b, 568), -1);
  EXPECT_EQ(b[584], 2);
  EXPECT_EQ(b[586], 0x78);
  EXPECT_EQ(le::GetI32(b, 836), 4);

  const ItemEntry back = ItemEntry::Decode(b);
  EXPECT_EQ(back.labelText, std::string(250, 'x'));
  EXPECT_EQ(back.labelFontName, "Verdana");
  EXPECT_EQ(back.effectSelection, e.effectSelection);
  EXPECT_EQ(back.Encode(), b);
}

TEST(ShortString, HostileLengthByteIsClampedToTheArea) {
  ItemEntry::Bytes b{};
  // The area holds 250 characters, bytes 41 to 290; a length of 255 taken as it stands would read
  // five bytes beyond it.
  b[40] = 255;
  EXPECT_EQ(ItemEntry::Decode(b).labelFontName.size(), 250u);
}

TEST(SmallEntries, LayoutsOfMaskSoundAndMusic) {
  const auto mask = MaskEntry{{1, 2, 3}, 2}.Encode();
  EXPECT_EQ(mask.size(), 16u);
  EXPECT_EQ(mask[12], 2);
  EXPECT_EQ(le::GetI32(mask, 8), 3);

  const auto sound = SoundEntry{{1, 2, 3}, ".WAV"}.Encode();
  EXPECT_EQ(sound.size(), 20u);
  // The extension is a length byte and its letters, bytes 12 to 16, and padding rounds the entry
  // up to 20.
  EXPECT_EQ(sound[12], 4);
  EXPECT_EQ(std::string(sound.begin() + 13, sound.begin() + 17), ".WAV");
  EXPECT_EQ(SoundEntry::Decode(sound).extension, ".WAV");

  const auto music = MusicEntry{{9, 2, 3}, ".mp3"}.Encode();
  EXPECT_EQ(music.size(), 840u);
  EXPECT_EQ(le::GetI32(music, 0), 9);
  EXPECT_EQ(MusicEntry::Decode(music).extension, ".mp3");
  for (size_t k = 20; k < 840; ++k) ASSERT_EQ(music[k], 0) << k;
}

TEST(TextBlock, TwelveCountedStringsRoundTrip) {
  PackageTexts t;
  t.texts[PackageTexts::kTitle] = "Sea";
  // Lengths are 16-bit, so 70000 has to be cut; wrapped around it would become 4464.
  t.texts[PackageTexts::kReadme] = std::string(70000, 'r');  // cut to 65,535
  const std::string block = t.Encode();
  // Twelve two-byte counts, empty strings included, plus 3 and 65535 characters: 65562 bytes.
  EXPECT_EQ(block.size(), 12 * 2 + 3 + 65535u);
  EXPECT_EQ(block.substr(0, 5), std::string("\x03\x00Sea", 5));

  PackageTexts back;
  ASSERT_TRUE(PackageTexts::Decode(
      std::span(reinterpret_cast<const uint8_t*>(block.data()), block.size()), back));
  EXPECT_EQ(back.texts[0], "Sea");
  EXPECT_EQ(back.texts[9].size(), 65535u);
  // One byte short: the last string does not fit.
  EXPECT_FALSE(PackageTexts::Decode(
      std::span(reinterpret_cast<const uint8_t*>(block.data()), block.size() - 1), back));
}

}  // namespace
}  // namespace gd
