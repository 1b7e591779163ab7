// Compressing a slice at a time gives zlib's own bytes, and stops when told to.
#include "package/zlib_block.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "package/tests/temp_dir.h"

namespace gd {
namespace {

using testing::NoiseBytes;

std::vector<uint8_t> Compress2(const std::vector<uint8_t>& data) {
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  std::vector<uint8_t> out(size);
  EXPECT_EQ(compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), Z_DEFAULT_COMPRESSION), Z_OK);
  out.resize(size);
  return out;
}

// Mostly a slow ramp, some noise: zlib finds matches across slices.
std::vector<uint8_t> Ramp(size_t n) {
  std::vector<uint8_t> v = NoiseBytes(n, 3);
  for (size_t i = 0; i < n; ++i)
    if (i % 9 != 0) v[i] = static_cast<uint8_t>(i / 1000);
  return v;
}

TEST(CompressBlock, GivesTheBytesZlibAloneMakes) {
  constexpr size_t kSlice = 262144;
  for (const size_t n : {size_t{0}, size_t{1}, size_t{100}, kSlice - 1, kSlice, kSlice + 1, 3 * kSlice + 5, size_t{2} << 20}) {
    for (const auto& data : {Ramp(n), NoiseBytes(n, static_cast<uint32_t>(n))}) {
      const std::atomic<bool> keepGoing{false};
      EXPECT_TRUE(CompressBlock(data) == Compress2(data)) << n << " bytes";
      EXPECT_TRUE(CompressBlock(data, &keepGoing) == Compress2(data)) << n << " bytes";
    }
  }
}

TEST(CompressBlock, StopsWhenTold) {
  const std::atomic<bool> stop{true};
  EXPECT_THROW(CompressBlock(Ramp(1 << 20), &stop), CompressionStopped);
  EXPECT_THROW(CompressBlock({}, &stop), CompressionStopped);
}

}  // namespace
}  // namespace gd
