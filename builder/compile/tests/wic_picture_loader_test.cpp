// WIC decodes and stretches a picture onto the size asked for, and converts
// the pictures the build packs converted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <thread>
#include <string>

#include "builder/compile/wic_picture_loader.h"
#include "draw/bmp_encode.h"
#include "media/picture_decoder.h"
#include "media/picture_encoder.h"
#include "package/tests/temp_dir.h"
#include "win/com.h"

namespace gd {
namespace {

std::filesystem::path Fixture(const std::string& name) { return std::filesystem::path(GD_FIXTURES) / name; }

bool Near(Pixel32 p, int r, int g, int b, int a, int tolerance) {
  return std::abs(PixelRed(p) - r) <= tolerance && std::abs(PixelGreen(p) - g) <= tolerance &&
         std::abs(PixelBlue(p) - b) <= tolerance && std::abs(PixelAlpha(p) - a) <= tolerance;
}

// The converted bytes decoded again by the system.
Bitmap32 DecodedAgain(const PackedPicture& packed, const testing::TempDir& dir) {
  const auto file = dir / ("again" + packed.extension);
  testing::WriteAll(file, packed.bytes);
  const auto picture = PictureFile::Open(file.wstring());
  Bitmap32 out;
  EXPECT_TRUE(picture && picture->Decode(out)) << packed.extension;
  return out;
}

// The first quantisation value of the JPEG's first table (DQT): 3 for quality 92
// with the usual scaling of the standard luminance table (16), 8 for quality 75.
int FirstQuantiser(const std::vector<uint8_t>& jpeg) {
  for (size_t at = 2; at + 5 < jpeg.size();) {
    if (jpeg[at] != 0xFF) return -1;
    const size_t length = static_cast<size_t>(jpeg[at + 2]) << 8 | jpeg[at + 3];
    if (jpeg[at + 1] == 0xDB) return jpeg[at + 5];
    at += 2 + length;
  }
  return -1;
}

TEST(WicPictureLoader, StretchesThePictureOverTheWholeSize) {
  const win::ComScope com;
  testing::TempDir dir;
  // One red pixel on the left and one blue on the right, so each half of the stretched picture has
  // a known colour.
  Bitmap32 two(2, 1);
  two.Set(0, 0, MakePixel(255, 0, 0));
  two.Set(1, 0, MakePixel(0, 0, 255));
  testing::WriteAll(dir / "two.bmp", EncodeBmp24(two));

  const auto picture = WicPictureLoader().LoadStretched(dir / "two.bmp", 152, 112);
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->Width(), 152);
  ASSERT_EQ(picture->Height(), 112);
  // Both points lie near opposite corners, away from any blending in the middle. Keeping the 2:1
  // shape would give only 152 by 76, so row 106 also shows that the height is filled.
  EXPECT_EQ(picture->At(10, 5), MakePixel(255, 0, 0));
  EXPECT_EQ(picture->At(141, 106), MakePixel(0, 0, 255));
}

TEST(WicPictureLoader, UndecodableOrMissingFilesGiveNothing) {
  const win::ComScope com;
  testing::TempDir dir;
  // This file exists but holds no picture, while none.png is never created: both must give an
  // empty result.
  testing::WriteAll(dir / "bad.jpg", {1, 2, 3, 4});
  EXPECT_FALSE(WicPictureLoader().LoadStretched(dir / "bad.jpg", 152, 112));
  EXPECT_FALSE(WicPictureLoader().LoadStretched(dir / "none.png", 152, 112));
}

// The photo as it stands, 60 x 40, red in its top-left corner, blue elsewhere.
void ExpectUprightPhoto(const Bitmap32& p, const char* what) {
  ASSERT_EQ(p.Width(), 60) << what;
  ASSERT_EQ(p.Height(), 40) << what;
  EXPECT_TRUE(Near(p.At(5, 5), 255, 0, 0, 255, 40)) << what << std::hex << " " << p.At(5, 5);
  EXPECT_TRUE(Near(p.At(50, 30), 0, 0, 255, 255, 40)) << what << std::hex << " " << p.At(50, 30);
  EXPECT_TRUE(Near(p.At(50, 5), 0, 0, 255, 255, 40)) << what << std::hex << " " << p.At(50, 5);
}

TEST(PackedPictures, ATurnedTiffBecomesAnUprightJpeg) {
  const win::ComScope com;
  testing::TempDir dir;
  const WicPictureLoader loader;
  EXPECT_EQ(loader.Check(Fixture("turned6.tif")), PictureReading::kReadable);
  const PackedPicture packed = loader.ConvertForPackage(Fixture("turned6.tif"));
  ASSERT_EQ(packed.reading, PictureReading::kReadable);
  EXPECT_EQ(packed.extension, ".jpg");
  ASSERT_GT(packed.bytes.size(), 3u);
  EXPECT_EQ(packed.bytes[0], 0xFF);
  EXPECT_EQ(packed.bytes[1], 0xD8);
  ExpectUprightPhoto(DecodedAgain(packed, dir), "turned TIFF");
}

TEST(PackedPictures, JpegsAreOfQuality92WhereTheEncoderTakesAQuality) {
  const win::ComScope com;
  const PackedPicture packed = WicPictureLoader().ConvertForPackage(Fixture("turned6.tif"));
  ASSERT_EQ(packed.reading, PictureReading::kReadable);
  const std::optional<std::vector<uint8_t>> rough = EncodeJpeg(Bitmap32(16, 16, MakePixel(9, 9, 9)), 0.5f);
  ASSERT_TRUE(rough);
  if (FirstQuantiser(*rough) == FirstQuantiser(packed.bytes))
    GTEST_SKIP() << "this system's JPEG encoder has one quality for all (Wine 8's does): " << FirstQuantiser(*rough);
  EXPECT_EQ(FirstQuantiser(packed.bytes), 3);
}

TEST(PackedPictures, ATransparentPictureBecomesAPngThatKeepsItsAlpha) {
  const win::ComScope com;
  testing::TempDir dir;
  const PackedPicture packed = WicPictureLoader().ConvertForPackage(Fixture("alpha.tif"));
  ASSERT_EQ(packed.reading, PictureReading::kReadable);
  EXPECT_EQ(packed.extension, ".png");
  const Bitmap32 again = DecodedAgain(packed, dir);
  ASSERT_EQ(again.Width(), 64);
  EXPECT_TRUE(Near(again.At(5, 16), 255, 0, 0, 255, 1)) << std::hex << again.At(5, 16);
  EXPECT_TRUE(Near(again.At(58, 16), 0, 0, 255, 128, 2)) << std::hex << again.At(58, 16);
}

// Kinds that need an extension some Windows lack: where this system decodes
// them they convert like a TIFF; where it does not (Wine has no HEIF, AVIF or
// WebP decoder), the loader says so rather than calling the file damaged.
TEST(PackedPictures, KindsThatNeedAnExtensionConvertWhereTheyDecodeAndSaySoWhereNot) {
  const win::ComScope com;
  testing::TempDir dir;
  const WicPictureLoader loader;
  for (const char* name : {"photo.heic", "photo.avif", "photo.webp", "photo.jxr"}) {
    SCOPED_TRACE(name);
    const PictureReading reading = loader.Check(Fixture(name));
    const PackedPicture packed = loader.ConvertForPackage(Fixture(name));
    EXPECT_EQ(packed.reading, reading);
    if (reading == PictureReading::kNoDecoder) {
      EXPECT_TRUE(packed.bytes.empty());
      continue;
    }
    ASSERT_EQ(reading, PictureReading::kReadable);
    EXPECT_EQ(packed.extension, ".jpg");
    ExpectUprightPhoto(DecodedAgain(packed, dir), name);
  }
}

// Wine 8 decodes TIFF and JPEG XR but has no HEIF or WebP decoder, like a
// Windows without Microsoft's extensions.
TEST(MissingDecoders, TheSystemsDecodersAreListedByExtension) {
  const win::ComScope com;
  const std::vector<std::string> decoded = DecodedExtensions();
  for (const char* extension : {".jpg", ".jpeg", ".png", ".gif", ".bmp", ".tif", ".tiff"})
    EXPECT_NE(std::find(decoded.begin(), decoded.end(), extension), decoded.end()) << extension;
  const bool heic = std::find(decoded.begin(), decoded.end(), ".heic") != decoded.end();
  EXPECT_EQ(MissingDecodersMessageHere({"C:\\p\\a.heic"}).empty(), heic);
  const bool jxr = std::find(decoded.begin(), decoded.end(), ".jxr") != decoded.end();
  EXPECT_EQ(MissingDecodersMessageHere({"C:\\p\\a.jxr", "C:\\p\\b.tif"}).empty(), jxr);
}

// The window's thread asks before it has started COM itself.
TEST(MissingDecoders, TheMessageNeedsNoComOnTheCallersThread) {
  std::string withoutCom;
  std::thread([&] { withoutCom = MissingDecodersMessageHere({"C:\\p\\a.jpg", "C:\\p\\b.tif", "C:\\p\\c.jxr"}); })
      .join();
  const win::ComScope com;
  EXPECT_EQ(withoutCom, MissingDecodersMessageHere({"C:\\p\\a.jpg", "C:\\p\\b.tif", "C:\\p\\c.jxr"}));
}

TEST(PackedPictures, DamagedAndMissingFilesDoNotConvert) {
  const win::ComScope com;
  testing::TempDir dir;
  testing::WriteAll(dir / "noise.heic", {1, 2, 3, 4, 5, 6, 7, 8});
  const WicPictureLoader loader;
  EXPECT_EQ(loader.ConvertForPackage(dir / "gone.tif").reading, PictureReading::kUnreadable);
  EXPECT_EQ(loader.Check(dir / "gone.tif"), PictureReading::kUnreadable);
  // A TIFF cut inside its header, and bytes no decoder takes: the system may
  // not tell them from a kind it lacks, but neither reads.
  for (const auto& file : {Fixture("torn.tif"), dir / "noise.heic"}) {
    EXPECT_NE(loader.ConvertForPackage(file).reading, PictureReading::kReadable) << file;
    EXPECT_NE(loader.Check(file), PictureReading::kReadable) << file;
  }
}

}  // namespace
}  // namespace gd
