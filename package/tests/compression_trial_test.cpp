// Where compressing pays: zlib tried on a block from a member's middle decides
// whether the member is stored compressed (as zlib alone compresses it) or raw.
#include "package/compression_trial.h"

#include <gtest/gtest.h>

#include "package/tests/temp_dir.h"
#include "package/zlib_block.h"

namespace gd {
namespace {

using testing::NoiseBytes;

std::vector<uint8_t> Joined(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

std::vector<uint8_t> Zeros(size_t n) { return std::vector<uint8_t>(n, 0); }

TEST(CompressionPays, FromTwoBytesInAHundredSaved) {
  EXPECT_TRUE(CompressionPays(100, 98));
  EXPECT_FALSE(CompressionPays(100, 99));
  EXPECT_TRUE(CompressionPays(16384, 16056));
  EXPECT_FALSE(CompressionPays(16384, 16057));
  EXPECT_FALSE(CompressionPays(0, 8)) << "an empty member's stream is all overhead";
}

TEST(CompressIfItPays, TheMiddleBlockDecidesForTheWholeMember) {
  constexpr size_t kBlock = kTrialBlockSize;
  struct Case {
    const char* name;
    std::vector<uint8_t> member;
    bool compressed;
  };
  const Case cases[] = {
      {"noise", NoiseBytes(300000, 1), false},
      {"zeros", Zeros(300000), true},
      // A photo: a header zlib shrinks well, then its picture data, which it cannot.
      {"zeros first, noise behind", Joined({Zeros(kBlock), NoiseBytes(1 << 20, 2)}), false},
      {"noise around zeros", Joined({NoiseBytes(500000, 3), Zeros(kBlock), NoiseBytes(500000, 4)}), true},
      {"zeros around noise", Joined({Zeros(500000), NoiseBytes(kBlock, 5), Zeros(500000)}), false},
      {"small and compressible", Joined({NoiseBytes(500, 6), Zeros(500)}), true},
      {"one block of noise", NoiseBytes(kBlock, 7), false},
      {"one byte", {7}, false},
      {"empty", {}, false},
  };
  for (const Case& c : cases) {
    const std::optional<std::vector<uint8_t>> stored = CompressIfItPays(c.member);
    EXPECT_EQ(stored.has_value(), c.compressed) << c.name;
    // Compressed whole, exactly as zlib alone compresses it.
    if (stored) {
      EXPECT_TRUE(*stored == CompressBlock(c.member)) << c.name;
    }
  }
}

TEST(CompressIfItPays, TriesExactlyTheBlockAtTheMiddle) {
  // Noise with zeros at the start of the middle block: the more zeros, the more
  // zlib saves there. Around 2% the answer turns, where zlib's size for that
  // block alone says it must; the noise around it changes nothing.
  constexpr size_t kSize = 1000000;
  constexpr size_t kMiddle = (kSize - kTrialBlockSize) / 2;
  bool sawRaw = false, sawCompressed = false;
  for (size_t zeros = 250; zeros <= 500; zeros += 10) {
    std::vector<uint8_t> member = NoiseBytes(kSize, 8);
    std::fill_n(member.begin() + kMiddle, zeros, uint8_t{0});
    const std::span<const uint8_t> block(member.data() + kMiddle, kTrialBlockSize);
    EXPECT_EQ(TrialRangeOf(kSize).offset, static_cast<int64_t>(kMiddle));
    EXPECT_EQ(TrialRangeOf(kSize).length, kTrialBlockSize);
    const bool pays = CompressionPays(block.size(), CompressBlock(block).size());
    EXPECT_EQ(CompressIfItPays(member).has_value(), pays) << zeros << " zeros";
    (pays ? sawCompressed : sawRaw) = true;
  }
  EXPECT_TRUE(sawRaw && sawCompressed) << "the range holds the turning point";
}

}  // namespace
}  // namespace gd
