// Packages written by the writer, read back by the reader, members extracted.
#include <gtest/gtest.h>

#include "package/package_reader.h"
#include "package/package_writer.h"
#include "package/tests/sample_package.h"

namespace gd {
namespace {

using testing::NoiseBytes;
using testing::ReadAll;
using testing::SampleMember;
using testing::SamplePackage;
using testing::TempDir;
using testing::WriteSamplePackage;

// Unpacks one member from the program file into target and returns what landed there. A stored
// size of 0 marks a member kept raw, so stored > 0 is what tells ExtractBlock to decompress.
// Failure is reported with EXPECT because ASSERT cannot be used in a function that returns a
// value.
std::vector<uint8_t> Extract(const PackageReader& r, const std::filesystem::path& program,
                             const std::filesystem::path& target, int32_t unpacked, int32_t stored,
                             int64_t offset) {
  EXPECT_TRUE(ExtractBlock(program, target, stored > 0, unpacked, stored, offset));
  (void)r;
  return ReadAll(target);
}

TEST(PackageRoundTrip, EveryMemberComesBackByteForByte) {
  TempDir dir;
  SamplePackage p;
  // The first item is noise, which does not shrink and must end up raw; the second is 20000 equal
  // bytes, which must end up compressed. The loop over the items relies on this order.
  p.items = {{".jpg", NoiseBytes(5000, 1)}, {".gif", std::vector<uint8_t>(20000, 'g')}};
  p.masks = {{".png", NoiseBytes(300, 2)}, {".bmp", NoiseBytes(10, 3)}};
  p.sounds = {{".WAV", NoiseBytes(800, 4)}};
  p.background = NoiseBytes(1234, 5);
  p.backgroundExtension = ".jpeg";
  p.music = {{".mp3", NoiseBytes(4000, 6)}, {".wav", NoiseBytes(100, 7)}};
  p.texts.texts[PackageTexts::kTitle] = "Sea";
  p.texts.texts[PackageTexts::kEffectSelection] = std::string("\x01\x02\x78", 3);
  p.settings.seconds = 7;
  p.settings.loop = true;
  const auto program = dir / "Sea.scr";
  const PackageTrailer written = WriteSamplePackage(p, program);

  const auto reader = PackageReader::Open(program);
  ASSERT_TRUE(reader);
  const auto fileSize = static_cast<int64_t>(std::filesystem::file_size(program));
  // The package starts right behind the program stub, five bytes in this sample, and totalSize
  // counts from there to the end of the file, trailer included.
  EXPECT_EQ(reader->PackageStart(), static_cast<int64_t>(p.stub.size()));
  EXPECT_EQ(written.totalSize, fileSize - static_cast<int64_t>(p.stub.size()));
  EXPECT_EQ(reader->Info().seconds, 7);
  EXPECT_TRUE(reader->Info().loop);
  EXPECT_EQ(reader->Info().backgroundExtension, ".jpeg");
  EXPECT_EQ(reader->Texts().texts[0], "Sea");
  EXPECT_EQ(reader->Texts().texts[10], p.texts.texts[10]);
  // The text block lies just before the trailer.
  EXPECT_EQ(reader->BlockStart(PackageBlock::kText) + reader->Info().textBlockSize, fileSize - 230);
  // Work files are gone.
  EXPECT_FALSE(std::filesystem::exists(program.string() + "IMG.tmp"));
  EXPECT_FALSE(std::filesystem::exists(program.string() + "MD.tmp"));

  ASSERT_EQ(reader->Items().size(), 2u);
  for (size_t k = 0; k < 2; ++k) {
    const ItemEntry& e = reader->Items()[k];
    EXPECT_EQ(e.extension, p.items[k].extension);
    EXPECT_EQ(e.storedSize > 0, k == 1) << "noise is stored raw, repeated bytes compressed";
    EXPECT_EQ(Extract(*reader, program, dir / "SSIMG", e.unpackedSize, e.storedSize, reader->ItemOffset(e)),
              *p.items[k].data);
  }
  ASSERT_EQ(reader->Masks().size(), 2u);
  // A mask entry keeps a type number instead of an extension: WriteSamplePackage turns .png into
  // 1, .gif into 2 and anything else into 0, here .bmp.
  EXPECT_EQ(reader->Masks()[0].pictureType, 1);
  EXPECT_EQ(reader->Masks()[1].pictureType, 0);
  for (size_t k = 0; k < 2; ++k) {
    const MaskEntry& e = reader->Masks()[k];
    // Both masks go to the same target, 300 bytes and then 10, so the second comparison also fails
    // if the longer earlier file is not cut.
    EXPECT_EQ(Extract(*reader, program, dir / "SSMASK", e.unpackedSize, e.storedSize, reader->MaskOffset(e)),
              *p.masks[k].data);
  }
  ASSERT_EQ(reader->Sounds().size(), 1u);
  EXPECT_EQ(reader->Sounds()[0].extension, ".WAV");
  {
    const SoundEntry& e = reader->Sounds()[0];
    EXPECT_EQ(Extract(*reader, program, dir / "SSSnd", e.unpackedSize, e.storedSize, reader->SoundOffset(e)),
              *p.sounds[0].data);
  }
  // The background has no entry of its own. Its sizes come from the trailer and its data begin at
  // the start of the block.
  EXPECT_EQ(Extract(*reader, program, dir / "SSBG", reader->Info().backgroundUnpackedSize,
                    reader->Info().backgroundStoredSize, reader->BlockStart(PackageBlock::kBackground)),
            p.background);
  ASSERT_EQ(reader->Music().size(), 2u);
  // The two 840-byte entries come first, so the first track's data start at 1680.
  EXPECT_EQ(reader->Music()[0].dataOffset, 2 * 840);  // counted from the music block
  for (size_t k = 0; k < 2; ++k) {
    const MusicEntry& e = reader->Music()[k];
    EXPECT_EQ(Extract(*reader, program, dir / "SSSND", e.unpackedSize, e.storedSize, reader->MusicOffset(e)),
              *p.music[k].data);
  }
  // The preview is raw, right after the (empty) Flash block.
  std::vector<uint8_t> preview(4);
  ASSERT_TRUE(InputFile::Open(program).ReadAt(reader->BlockStart(PackageBlock::kPreview), preview));
  EXPECT_EQ(preview, p.preview);
}

// Both blocks are optional and sit between the preview and the items, so the item read at the end
// checks that their sizes are counted in the item's offset.
TEST(PackageRoundTrip, ExitBannerAndLogoFollowThePreview) {
  TempDir dir;
  SamplePackage p;
  p.exitBanner = NoiseBytes(700, 8);
  p.logo = NoiseBytes(90, 9);
  p.items = {{".jpg", NoiseBytes(100, 10)}};
  const auto program = dir / "Banner.scr";
  WriteSamplePackage(p, program);
  const auto reader = PackageReader::Open(program);
  ASSERT_TRUE(reader);
  const PackageTrailer& info = reader->Info();
  EXPECT_EQ(info.exitBannerExtension, ".png");
  EXPECT_EQ(info.logoExtension, ".gif");
  EXPECT_EQ(info.exitBannerUnpackedSize, 700);
  EXPECT_EQ(Extract(*reader, program, dir / "SSEB.png", info.exitBannerUnpackedSize, info.exitBannerStoredSize,
                    reader->BlockStart(PackageBlock::kExitBanner)),
            p.exitBanner);
  EXPECT_EQ(Extract(*reader, program, dir / "SSLG.gif", info.logoUnpackedSize, info.logoStoredSize,
                    reader->BlockStart(PackageBlock::kLogo)),
            p.logo);
  // Items still come back right behind them.
  const ItemEntry& item = reader->Items()[0];
  EXPECT_EQ(Extract(*reader, program, dir / "SSIMG.jpg", item.unpackedSize, item.storedSize, reader->ItemOffset(item)),
            *p.items[0].data);
}

TEST(PackageRoundTrip, EmptyItemListTakesNoBytesAndMasksFollowTheLogo) {
  TempDir dir;
  SamplePackage p;
  p.masks = {{".gif", NoiseBytes(50, 1)}};
  const auto program = dir / "Empty.scr";
  WriteSamplePackage(p, program);

  const auto reader = PackageReader::Open(program);
  ASSERT_TRUE(reader);
  EXPECT_EQ(reader->Info().itemCount, 0);
  EXPECT_EQ(reader->Info().itemsBlockSize, 0);
  // With zero items the block has zero length, so both blocks start at the same place: 5 stub
  // bytes plus 4 preview bytes, offset 9 in the file.
  EXPECT_EQ(reader->BlockStart(PackageBlock::kMasks), reader->BlockStart(PackageBlock::kItems));
  EXPECT_EQ(reader->BlockStart(PackageBlock::kMasks),
            reader->PackageStart() + static_cast<int64_t>(p.preview.size()));
  // The mask's data follow its one entry.
  EXPECT_EQ(reader->Masks()[0].dataOffset, static_cast<int32_t>(p.preview.size() + 16));
}

TEST(PackageRoundTrip, WebBannerLiesBetweenPreviewAndItems) {
  TempDir dir;
  SamplePackage p;
  p.webBanner = NoiseBytes(333, 8);
  p.items = {{".jpg", NoiseBytes(100, 9)}};
  const auto program = dir / "Banner.scr";
  WriteSamplePackage(p, program);

  const auto reader = PackageReader::Open(program);
  ASSERT_TRUE(reader);
  EXPECT_EQ(reader->Info().webBannerSize, 333);
  EXPECT_EQ(reader->BlockStart(PackageBlock::kWebBanner),
            reader->PackageStart() + static_cast<int64_t>(p.preview.size()));
  // The web banner is stored as it is, with no header or padding, so the next block begins exactly
  // 333 bytes later.
  EXPECT_EQ(reader->BlockStart(PackageBlock::kItems), reader->BlockStart(PackageBlock::kWebBanner) + 333);
  std::vector<uint8_t> banner(333);
  ASSERT_TRUE(InputFile::Open(program).ReadAt(reader->BlockStart(PackageBlock::kWebBanner), banner));
  EXPECT_EQ(banner, p.webBanner);
  // The size sits at offset 56 of the trailer.
  std::vector<uint8_t> field(4);
  // The trailer takes the last 230 bytes of the file, so this field lies 174 bytes before the end.
  ASSERT_TRUE(InputFile::Open(program).ReadAt(reader->FileSize() - 230 + 56, field));
  // 333 is 1 * 256 + 77, so the little-endian bytes are 77, 1, 0, 0.
  EXPECT_EQ(field, (std::vector<uint8_t>{333 & 0xFF, 333 >> 8, 0, 0}));
  EXPECT_EQ(Extract(*reader, program, dir / "SSIMG", reader->Items()[0].unpackedSize,
                    reader->Items()[0].storedSize, reader->ItemOffset(reader->Items()[0])),
            *p.items[0].data);
}

TEST(PackageRoundTrip, ItemsAboveSevenMebibytesAreStoredRaw) {
  TempDir dir;
  SamplePackage p;
  // 7340032 is 7 * 1024 * 1024, the largest size that is still compressed. The second item is one
  // byte longer and just as repetitive, so only its size can explain why it is stored raw. Its
  // last byte differs, so losing the byte beyond the limit would be noticed.
  std::vector<uint8_t> atLimit(7340032, 'a');
  std::vector<uint8_t> overLimit(7340033, 'b');
  overLimit[7340032] = 'z';
  p.items = {{".avi", atLimit}, {".avi", overLimit}, {".jpg", std::nullopt}, {".jpg", std::vector<uint8_t>{}}};
  const auto program = dir / "Big.scr";
  WriteSamplePackage(p, program);

  const auto reader = PackageReader::Open(program);
  ASSERT_TRUE(reader);
  const auto& items = reader->Items();
  ASSERT_EQ(items.size(), 4u);
  EXPECT_GT(items[0].storedSize, 0);
  EXPECT_LT(items[0].storedSize, 100000);
  EXPECT_EQ(items[1].storedSize, 0);
  EXPECT_EQ(items[1].unpackedSize, 7340033);
  // An unreadable member keeps its entry with sizes 0, and later offsets stay right.
  EXPECT_EQ(items[2].unpackedSize, 0);
  EXPECT_EQ(items[2].storedSize, 0);
  // For a raw member the next offset must advance by the unpacked size, because the stored size is
  // 0 and says nothing about the bytes taken.
  EXPECT_EQ(items[2].dataOffset, items[1].dataOffset + 7340033);

  EXPECT_EQ(Extract(*reader, program, dir / "a", items[0].unpackedSize, items[0].storedSize,
                    reader->ItemOffset(items[0])),
            atLimit);
  EXPECT_EQ(Extract(*reader, program, dir / "b", items[1].unpackedSize, items[1].storedSize,
                    reader->ItemOffset(items[1])),
            overLimit);
  EXPECT_TRUE(Extract(*reader, program, dir / "c", items[2].unpackedSize, items[2].storedSize,
                      reader->ItemOffset(items[2]))
                  .empty());
  // ReadAll also returns an empty vector for a file that does not exist, so this check is what
  // proves that extracting a zero-length member creates one.
  EXPECT_TRUE(std::filesystem::exists(dir / "c"));
}

}  // namespace
}  // namespace gd
