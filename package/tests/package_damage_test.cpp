// Truncated, padded and hostile files: reported as damaged, never trusted.
#include <gtest/gtest.h>

#include <functional>

#include "package/byte_order.h"
#include "package/package_reader.h"
#include "package/tests/sample_package.h"
#include "package/zlib_block.h"

namespace gd {
namespace {

using testing::NoiseBytes;
using testing::ReadAll;
using testing::SamplePackage;
using testing::TempDir;
using testing::WriteAll;
using testing::WriteSamplePackage;

std::vector<uint8_t> ValidPackage(const TempDir& dir) {
  SamplePackage p;
  p.items = {{".jpg", NoiseBytes(300, 1)}};
  p.masks = {{".png", NoiseBytes(30, 2)}};
  p.music = {{".mp3", NoiseBytes(40, 3)}};
  p.texts.texts[0] = "Sea";
  WriteSamplePackage(p, dir / "valid.scr");
  return ReadAll(dir / "valid.scr");
}

// Trailer field offsets are counted from the trailer's start.
void SetTrailerI32(std::vector<uint8_t>& file, size_t at, int32_t v) {
  // The file ends with the 220-byte trailer record and a 10-byte magic, so the trailer starts 230
  // bytes before the end. On a shorter file the unsigned subtraction would wrap, so pass a full
  // package.
  le::PutI32(file, file.size() - 230 + at, v);
}
int32_t TrailerI32(const std::vector<uint8_t>& file, size_t at) {
  return le::GetI32(file, file.size() - 230 + at);
}

TEST(DamagedPackage, IsRejectedWhateverIsWrong) {
  TempDir dir;
  const std::vector<uint8_t> valid = ValidPackage(dir);
  // The untouched file must open first; otherwise the rejections below could come from a bad
  // sample instead of the mutation.
  ASSERT_TRUE(PackageReader::Open(dir / "valid.scr"));

  using Mutation = std::function<void(std::vector<uint8_t>&)>;
  // The package was written after a 5-byte stub, and its total size leaves that stub out. Cutting
  // 5 + 1 bytes therefore makes the total one more than the file holds.
  const std::pair<const char*, Mutation> cases[] = {
      {"empty file", [](auto& f) { f.clear(); }},
      {"shorter than trailer and magic", [](auto& f) { f.erase(f.begin(), f.end() - 229); }},
      {"magic changed", [](auto& f) { f.back() ^= 1; }},
      {"trailing padding after the magic", [](auto& f) { f.push_back(0); }},
      {"first byte of the package cut", [](auto& f) { f.erase(f.begin(), f.begin() + 5 + 1); }},
      {"total size beyond the file", [](auto& f) { SetTrailerI32(f, 0, static_cast<int32_t>(f.size()) + 1); }},
      {"total size below trailer", [](auto& f) { SetTrailerI32(f, 0, 100); }},
      {"negative total size", [](auto& f) { SetTrailerI32(f, 0, -1); }},
      {"blocks do not add up", [](auto& f) { SetTrailerI32(f, 44, TrailerI32(f, 44) + 1); }},
      {"negative block size balanced by another",
       [](auto& f) {
         // The 4-byte preview becomes -996 and the music block grows by 1000. The sum of the
         // blocks is unchanged, so a check of the sum alone would let this through.
         SetTrailerI32(f, 44, TrailerI32(f, 44) - 1000);
         SetTrailerI32(f, 48, TrailerI32(f, 48) + 1000);
       }},
      {"item count beyond its block", [](auto& f) { SetTrailerI32(f, 8, 2); }},
      {"huge item count", [](auto& f) { SetTrailerI32(f, 8, 0x7FFFFFFF); }},
      {"negative mask count", [](auto& f) { SetTrailerI32(f, 16, -1); }},
      {"music count beyond its block", [](auto& f) { SetTrailerI32(f, 12, 5); }},
      {"text block too short for twelve strings",
       [](auto& f) {
         // Move one byte from the text block to the music block: the sum still matches.
         SetTrailerI32(f, 52, TrailerI32(f, 52) - 1);
         // The text block was 12 * 2 + 3 = 27 bytes and now claims 26, starting one byte later.
         // Its first length is then read from the bytes 00 53, which is 21248, far more than the
         // block holds.
         SetTrailerI32(f, 48, TrailerI32(f, 48) + 1);
       }},
      {"title length beyond the text block",
       [](auto& f) {
         const size_t textStart = f.size() - 230 - static_cast<size_t>(TrailerI32(f, 52));
         // These two bytes are the title's length. It now claims 65535 bytes, while 25 follow in
         // the block.
         le::PutU16(f, textStart, 0xFFFF);
       }},
  };
  for (const auto& [name, mutate] : cases) {
    std::vector<uint8_t> file = valid;
    mutate(file);
    WriteAll(dir / "bad.scr", file);
    EXPECT_FALSE(PackageReader::Open(dir / "bad.scr")) << name;
  }
  EXPECT_FALSE(PackageReader::Open(dir / "missing.scr"));
}

// The last four arguments are the compressed flag, the unpacked size, the stored size and the
// offset; raw calls pass 0 as the stored size.
TEST(ExtractBlock, NeverWritesMoreThanTheRecordedSize) {
  TempDir dir;
  std::vector<uint8_t> file = {'x', 'y'};
  const std::vector<uint8_t> original(100000, 'q');
  const std::vector<uint8_t> z = CompressBlock(original);
  file.insert(file.end(), z.begin(), z.end());
  const auto stored = static_cast<int32_t>(z.size());
  WriteAll(dir / "f", file);

  // Exact sizes work.
  EXPECT_TRUE(ExtractBlock(dir / "f", dir / "out", true, 100000, stored, 2));
  EXPECT_EQ(ReadAll(dir / "out"), original);

  // A smaller recorded unpacked size: rejected, and never more than it on disk.
  EXPECT_FALSE(ExtractBlock(dir / "f", dir / "out", true, 1000, stored, 2));
  // The first call left 100000 bytes in `out`, so this also shows that the old content was
  // replaced.
  EXPECT_LE(std::filesystem::file_size(dir / "out"), 1000u);

  // A larger recorded unpacked size (a hostile claim): rejected once the stream ends.
  EXPECT_FALSE(ExtractBlock(dir / "f", dir / "out", true, 0x7FFFFFFF, stored, 2));
  EXPECT_LE(std::filesystem::file_size(dir / "out"), 100000u);

  // Stored bytes cut short, stored range beyond the file, garbage, bad offsets.
  EXPECT_FALSE(ExtractBlock(dir / "f", dir / "out", true, 100000, stored - 4, 2));
  EXPECT_FALSE(ExtractBlock(dir / "f", dir / "out", true, 100000, stored + 10, 2));
  // Offset 0 starts at 'x', 'y'. Read as a zlib header that is 0x7879, which is not a multiple of
  // 31 as the format requires.
  EXPECT_FALSE(ExtractBlock(dir / "f", dir / "out", true, 100000, stored, 0));
  EXPECT_FALSE(ExtractBlock(dir / "f", dir / "out", false, 10, 0, -5));
  EXPECT_FALSE(ExtractBlock(dir / "f", dir / "out", false, 0x7FFFFFFF, 0, 0));
  EXPECT_FALSE(ExtractBlock(dir / "f", dir / "out", false, -1, 0, 0));
  EXPECT_FALSE(ExtractBlock(dir / "missing", dir / "out", false, 1, 0, 0));

  // Raw copies take exactly the range.
  EXPECT_TRUE(ExtractBlock(dir / "f", dir / "out", false, 2, 0, 0));
  EXPECT_EQ(ReadAll(dir / "out"), (std::vector<uint8_t>{'x', 'y'}));
}

}  // namespace
}  // namespace gd
