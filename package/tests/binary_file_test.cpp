// Copying a range of one file to the end of another, between ordinary writes:
// the bytes land where they belong and the output goes on writing behind them.
#include <gtest/gtest.h>

#include <filesystem>

#include "package/binary_file.h"
#include "package/tests/temp_dir.h"

namespace gd {
namespace {

using testing::NoiseBytes;
using testing::ReadAll;
using testing::TempDir;
using testing::WriteAll;

std::vector<uint8_t> Slice(const std::vector<uint8_t>& v, size_t from, size_t n) {
  return {v.begin() + static_cast<std::ptrdiff_t>(from), v.begin() + static_cast<std::ptrdiff_t>(from + n)};
}

void Append(std::vector<uint8_t>& to, const std::vector<uint8_t>& bytes) { to.insert(to.end(), bytes.begin(), bytes.end()); }

TEST(CopyRange, CopiesBetweenWritesAndTheOutputGoesOnBehindTheCopy) {
  TempDir dir;
  // Around the buffer copy's 512 KiB chunks: empty, one byte, one chunk and a bit.
  const std::vector<uint8_t> source = NoiseBytes(3 * 524288 + 77, 1);
  WriteAll(dir / "source", source);
  struct Case {
    size_t offset, length;
  };
  for (const Case c : {Case{0, 0}, Case{5, 1}, Case{1000, 524288 + 3}, Case{0, source.size()},
                       Case{source.size() - 10, 10}, Case{source.size(), 0}}) {
    const InputFile from = InputFile::Open(dir / "source");
    ASSERT_TRUE(from.IsOpen());
    OutputFile to = OutputFile::Create(dir / "target");
    const std::vector<uint8_t> head = NoiseBytes(4097, 2), tail = NoiseBytes(300, 3);
    ASSERT_TRUE(to.Write(head));  // still in the output's buffer when the copy starts
    ASSERT_TRUE(CopyRange(from, static_cast<int64_t>(c.offset), static_cast<int64_t>(c.length), to))
        << c.offset << "+" << c.length;
    EXPECT_EQ(to.Position(), static_cast<int64_t>(head.size() + c.length));
    ASSERT_TRUE(to.Write(tail));
    // Filling in earlier bytes still lands in place and the end stays the end.
    const std::vector<uint8_t> patch = {0xAA, 0xBB};
    ASSERT_TRUE(to.WriteAt(1, patch));
    ASSERT_TRUE(to.Write(patch));
    ASSERT_TRUE(to.Close());

    std::vector<uint8_t> expected = head;
    expected[1] = 0xAA, expected[2] = 0xBB;
    Append(expected, Slice(source, c.offset, c.length));
    Append(expected, tail);
    Append(expected, patch);
    EXPECT_TRUE(ReadAll(dir / "target") == expected) << c.offset << "+" << c.length;
  }
}

TEST(CopyRange, RefusesRangesOutsideTheFile) {
  TempDir dir;
  WriteAll(dir / "source", NoiseBytes(1000, 4));
  const InputFile from = InputFile::Open(dir / "source");
  OutputFile to = OutputFile::Create(dir / "target");
  struct Case {
    int64_t offset, length;
  };
  for (const Case c : {Case{0, 1001}, Case{1, 1000}, Case{1001, 0}, Case{-1, 10}, Case{0, -1}})
    EXPECT_FALSE(CopyRange(from, c.offset, c.length, to)) << c.offset << "+" << c.length;
  EXPECT_EQ(to.Position(), 0);
  EXPECT_FALSE(CopyRange(InputFile(), 0, 0, to));
  EXPECT_TRUE(to.Close());
}

#ifndef _WIN32
// Windows keeps others from writing a file while it is open for reading, so
// there it cannot shrink under the copy.
TEST(CopyRange, AFileThatShrankSinceItWasOpenedFails) {
  TempDir dir;
  WriteAll(dir / "source", NoiseBytes(2 * 524288, 5));
  const InputFile from = InputFile::Open(dir / "source");
  std::filesystem::resize_file(dir / "source", 600000);
  OutputFile to = OutputFile::Create(dir / "target");
  EXPECT_FALSE(CopyRange(from, 0, from.Size(), to));
}
#endif

}  // namespace
}  // namespace gd
