// Picture decoding with the system's imaging component, on real files.
#include "media/picture_decoder.h"

#include <psapi.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace gd {
namespace {

std::wstring Fixture(const std::string& name) {
  const std::string path = std::string(GD_FIXTURES) + "/" + name;
  return std::wstring(path.begin(), path.end());
}

bool Near(Pixel32 p, uint8_t r, uint8_t g, uint8_t b, uint8_t a, int tolerance) {
  return std::abs(PixelRed(p) - r) <= tolerance && std::abs(PixelGreen(p) - g) <= tolerance &&
         std::abs(PixelBlue(p) - b) <= tolerance && std::abs(PixelAlpha(p) - a) <= tolerance;
}

class PictureDecoder : public ::testing::Test {
  win::ComScope com_;
};

TEST_F(PictureDecoder, EveryFormatDecodesToItsPixels) {
  const std::pair<const char*, int> cases[] = {{"split.jpg", 12}, {"split.png", 1}, {"split.bmp", 0},
                                               {"split.gif", 0},  {"split.tif", 0}};
  for (const auto& [name, tolerance] : cases) {
    const auto picture = PictureFile::Open(Fixture(name));
    ASSERT_TRUE(picture) << name;
    EXPECT_EQ(picture->Width(), 64) << name;
    EXPECT_EQ(picture->Height(), 32) << name;
    Bitmap32 out;
    ASSERT_TRUE(picture->Decode(out)) << name;
    ASSERT_EQ(out.Width(), 64);
    EXPECT_TRUE(Near(out.At(5, 16), 255, 0, 0, 255, tolerance)) << name << std::hex << " " << out.At(5, 16);
    const uint8_t alpha = std::string(name) == "split.png" ? 128 : 255;
    EXPECT_TRUE(Near(out.At(58, 16), 0, 0, 255, alpha, tolerance + 1)) << name << std::hex << " " << out.At(58, 16);
  }
}

TEST_F(PictureDecoder, LargePhotoIsDecodedOnlyAsLargeAsNeeded) {
  const auto picture = PictureFile::Open(Fixture("large.jpg"));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 4000);
  EXPECT_EQ(picture->Height(), 3000);
  Bitmap32 out;
  ASSERT_TRUE(picture->Decode(out, 1024, 768));
  EXPECT_EQ(out.Width(), 1024);
  EXPECT_EQ(out.Height(), 768);
  // The vertical gradient survives the scaling: white on top, black at the bottom.
  EXPECT_GT(PixelRed(out.At(500, 2)), 240);
  EXPECT_LT(PixelRed(out.At(500, 765)), 15);
}

TEST_F(PictureDecoder, NonPicturesAndMissingFilesAreRefused) {
  EXPECT_FALSE(PictureFile::Open(L"C:\\no\\such.jpg"));
  EXPECT_FALSE(PictureFile::Open(Fixture("../CMakeFiles/Makefile.cmake")));
}

void PutLittleEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
  for (int i = 3; i >= 0; --i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

uint32_t Crc32(const uint8_t* data, size_t size) {
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// A 32-bit uncompressed BMP whose header claims w x h but whose pixels are missing.
std::vector<uint8_t> BmpHeaderOnly(uint32_t w, uint32_t h) {
  std::vector<uint8_t> b = {'B', 'M'};
  PutLittleEndian(b, 54 + 64, 4);  // file size: the headers and a few pixel bytes
  PutLittleEndian(b, 0, 4);
  PutLittleEndian(b, 54, 4);  // pixel data offset
  PutLittleEndian(b, 40, 4);  // info header size
  PutLittleEndian(b, w, 4);
  PutLittleEndian(b, h, 4);
  PutLittleEndian(b, 1, 2);   // planes
  PutLittleEndian(b, 32, 2);  // bits per pixel
  for (int field = 0; field < 6; ++field) PutLittleEndian(b, 0, 4);  // BI_RGB, sizes, resolution, palette
  b.resize(b.size() + 64, 0x80);
  return b;
}

// A PNG (8-bit RGBA) whose header claims w x h, ending after the header chunk.
std::vector<uint8_t> PngHeaderOnly(uint32_t w, uint32_t h) {
  std::vector<uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutBigEndian(b, 13);
  const size_t chunk = b.size();
  b.insert(b.end(), {'I', 'H', 'D', 'R'});
  PutBigEndian(b, w);
  PutBigEndian(b, h);
  b.insert(b.end(), {8, 6, 0, 0, 0});  // depth, colour type RGBA, compression, filter, interlace
  PutBigEndian(b, Crc32(b.data() + chunk, b.size() - chunk));
  return b;
}

size_t PeakWorkingSet() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  return K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters) ? counters.PeakWorkingSetSize : 0;
}

TEST_F(PictureDecoder, PicturesTooLargeToHoldAreRefusedBeforeTheirPixelsAreAllocated) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {
      // width * 4 * height is 2^32 + 2^17: in 32 bits it would pass for 128 KB.
      {"wraps.bmp", BmpHeaderOnly(32768, 32769)},
      {"largest.bmp", BmpHeaderOnly(65535, 65535)},
      {"huge.png", PngHeaderOnly(60000, 60000)},
  };
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "gd-huge-pictures";
  std::filesystem::create_directories(folder);
  const size_t peakBefore = PeakWorkingSet();
  ASSERT_GT(peakBefore, 0u);
  for (const Case& c : cases) {
    const std::filesystem::path file = folder / c.name;
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(c.bytes.data()),
                                                 static_cast<std::streamsize>(c.bytes.size()));
    const auto picture = PictureFile::Open(file.wstring());
    if (!picture) continue;  // refused by the system's decoder already
    Bitmap32 out(2, 2, MakePixel(1, 2, 3));
    EXPECT_FALSE(picture->Decode(out)) << c.name;
    EXPECT_EQ(out.Width(), 2) << c.name << ": a refused picture leaves the output alone";
  }
  std::filesystem::remove_all(folder);
  // Not one of them reserved gigabytes of pixels it could never fill.
  EXPECT_LT(PeakWorkingSet() - peakBefore, size_t{256} << 20);
}

// Photos stored turned, as cameras store them, come out upright: the red
// corner at the top left, the sides as the photo stands, also when decoded
// smaller or stretched for a thumbnail.
TEST_F(PictureDecoder, TurnedPhotosComeOutUpright) {
  for (const char* name : {"turned1.jpg", "turned3.jpg", "turned6.jpg", "turned8.jpg"}) {
    const auto picture = PictureFile::Open(Fixture(name));
    ASSERT_TRUE(picture) << name;
    EXPECT_EQ(picture->Width(), 60) << name;
    EXPECT_EQ(picture->Height(), 40) << name;
    Bitmap32 whole;
    ASSERT_TRUE(picture->Decode(whole)) << name;
    ASSERT_EQ(whole.Width(), 60) << name;
    EXPECT_TRUE(Near(whole.At(5, 5), 255, 0, 0, 255, 40)) << name;
    EXPECT_TRUE(Near(whole.At(55, 35), 0, 0, 255, 255, 40)) << name;
    EXPECT_TRUE(Near(whole.At(55, 5), 0, 0, 255, 255, 40)) << name;
    Bitmap32 thumbnail;
    ASSERT_TRUE(picture->DecodeStretched(thumbnail, 36, 12)) << name;
    ASSERT_EQ(thumbnail.Width(), 36) << name;
    EXPECT_TRUE(Near(thumbnail.At(2, 1), 255, 0, 0, 255, 60)) << name;
    EXPECT_TRUE(Near(thumbnail.At(33, 10), 0, 0, 255, 255, 60)) << name;
  }
}

TEST(CoveringDecodeSize, KeepsAspectAndNeverGoesBelowTheCover) {
  struct Case {
    int w, h, cw, ch;
    LONG ew, eh;
  } cases[] = {
      {6000, 4000, 1920, 1080, 1920, 1280},  // width sets the scale
      {4000, 6000, 1920, 1080, 1920, 2880},
      {1000, 500, 1920, 1080, 1000, 500},    // smaller than the cover: own size
      {4000, 1000, 1000, 500, 2000, 500},    // height sets the scale
      {3000, 1000, 1920, 1080, 3000, 1000},  // not taller than the cover: own size
      {640, 480, 0, 0, 640, 480},
  };
  for (const Case& c : cases) {
    const SIZE s = CoveringDecodeSize(c.w, c.h, c.cw, c.ch);
    EXPECT_EQ(s.cx, c.ew) << c.w << "x" << c.h;
    EXPECT_EQ(s.cy, c.eh) << c.w << "x" << c.h;
  }
}

}  // namespace
}  // namespace gd
