// How members are stored: compressed on several threads, the package comes out
// byte for byte as a one-thread writer makes it; stored raw for a preview, every
// member reads back through the reader's own rule (stored size 0: raw).
#include <gtest/gtest.h>

#include <numeric>

#include "package/ordered_compression.h"
#include "package/package_reader.h"
#include "package/package_writer.h"
#include "package/tests/sample_package.h"
#include "package/zlib_block.h"

namespace gd {
namespace {

using testing::NoiseBytes;
using testing::ReadAll;
using testing::SampleMember;
using testing::SamplePackage;
using testing::TempDir;
using testing::WriteSamplePackage;

// Bytes that compress well, with some noise so the stream is not trivial.
std::vector<uint8_t> PatternBytes(size_t n, uint32_t seed) {
  std::vector<uint8_t> v = NoiseBytes(n, seed);
  for (size_t i = 0; i < n; ++i)
    if (i % 5 != 0) v[i] = static_cast<uint8_t>(i / 64);
  return v;
}

constexpr size_t kLimit = static_cast<size_t>(kMaxCompressedItemSize);

// Every kind of member, with the sizes where storing differs: empty, tiny, around
// zlib's buffer sizes, at and just above the limit above which items go raw, and
// unreadable members in between.
SamplePackage EveryKindOfMember() {
  SamplePackage p;
  const size_t itemSizes[] = {0, 1, 100, 65536 + 3, 300000, kLimit, kLimit + 1};
  uint32_t seed = 1;
  for (size_t size : itemSizes) {
    p.items.push_back({".jpg", seed % 2 ? PatternBytes(size, seed) : NoiseBytes(size, seed)});
    ++seed;
    if (size == 100) p.items.push_back({".jpg", std::nullopt});
  }
  p.masks = {{".png", PatternBytes(5000, 20)}, {".bmp", std::vector<uint8_t>{}}, {".gif", std::nullopt},
             {".gif", PatternBytes(kLimit + 1, 21)}};
  p.sounds = {{".WAV", NoiseBytes(1, 30)}, {".MP3", PatternBytes(400000, 31)}};
  p.background = PatternBytes(20000, 40);
  p.music = {{".mp3", std::nullopt}, {".mp3", PatternBytes(900000, 50)}, {".wav", std::vector<uint8_t>{}}};
  p.texts.texts[PackageTexts::kTitle] = "Members";
  return p;
}

// Reads every member back through the reader, as the runtime does, and compares
// it with what was written; returns the stored sizes of items, masks, sounds and
// music in that order.
std::vector<int32_t> ReadBackEveryMember(const SamplePackage& p, const std::filesystem::path& program,
                                         const TempDir& dir) {
  const auto reader = PackageReader::Open(program);
  EXPECT_TRUE(reader);
  if (!reader) return {};
  std::vector<int32_t> stored;
  int n = 0;
  const auto check = [&](const SampleMember& m, int32_t unpacked, int32_t storedSize, int64_t offset) {
    const auto target = dir / ("member" + std::to_string(n++));
    ExtractBlock(program, target, storedSize > 0, unpacked, storedSize, offset);
    EXPECT_EQ(ReadAll(target), m.data.value_or(std::vector<uint8_t>{})) << "member " << n - 1;
    stored.push_back(storedSize);
  };
  EXPECT_EQ(reader->Items().size(), p.items.size());
  EXPECT_EQ(reader->Masks().size(), p.masks.size());
  EXPECT_EQ(reader->Sounds().size(), p.sounds.size());
  EXPECT_EQ(reader->Music().size(), p.music.size());
  for (size_t k = 0; k < reader->Items().size(); ++k) {
    const ItemEntry& e = reader->Items()[k];
    check(p.items[k], e.unpackedSize, e.storedSize, reader->ItemOffset(e));
  }
  for (size_t k = 0; k < reader->Masks().size(); ++k) {
    const MaskEntry& e = reader->Masks()[k];
    check(p.masks[k], e.unpackedSize, e.storedSize, reader->MaskOffset(e));
  }
  for (size_t k = 0; k < reader->Sounds().size(); ++k) {
    const SoundEntry& e = reader->Sounds()[k];
    check(p.sounds[k], e.unpackedSize, e.storedSize, reader->SoundOffset(e));
  }
  for (size_t k = 0; k < reader->Music().size(); ++k) {
    const MusicEntry& e = reader->Music()[k];
    check(p.music[k], e.unpackedSize, e.storedSize, reader->MusicOffset(e));
  }
  const PackageTrailer& info = reader->Info();
  const SampleMember background{".jpg", p.background};
  check(background, info.backgroundUnpackedSize, info.backgroundStoredSize,
        reader->BlockStart(PackageBlock::kBackground));
  return stored;
}

TEST(MemberStorage, AnyNumberOfCompressingThreadsWritesTheSameBytes) {
  TempDir dir;
  const SamplePackage p = EveryKindOfMember();
  WriteSamplePackage(p, dir / "one.scr", {.compressionThreads = 1});
  const std::vector<uint8_t> oneThread = ReadAll(dir / "one.scr");
  for (int threads : {2, 5}) {
    const auto program = dir / ("threads" + std::to_string(threads) + ".scr");
    WriteSamplePackage(p, program, {.compressionThreads = threads});
    EXPECT_TRUE(ReadAll(program) == oneThread) << threads << " threads";
  }
  // And the bytes are right: the format's rules, every member back as it was.
  const std::vector<int32_t> stored = ReadBackEveryMember(p, dir / "threads5.scr", dir);
  ASSERT_EQ(stored.size(), 8u + 4u + 2u + 3u + 1u);
  for (size_t k = 0; k < p.items.size(); ++k) {
    const bool raw = !p.items[k].data || p.items[k].data->size() > kLimit;
    EXPECT_EQ(stored[k] == 0, raw) << "item " << k;
  }
  // Masks, sounds, music and background are compressed whatever their size.
  const std::vector<int32_t> rest(stored.begin() + 8, stored.end());
  const std::vector<bool> unreadable = {false, false, true, false, false, false, true, false, false, false};
  for (size_t k = 0; k < rest.size(); ++k) EXPECT_EQ(rest[k] == 0, unreadable[k]) << "member " << 8 + k;
}

TEST(MemberStorage, RawStorageKeepsEveryMemberAsItIsButTheBackground) {
  TempDir dir;
  const SamplePackage p = EveryKindOfMember();
  const auto program = dir / "preview.scr";
  WriteSamplePackage(p, program, {.storeMembersRaw = true, .compressionThreads = 2});
  const std::vector<int32_t> stored = ReadBackEveryMember(p, program, dir);
  ASSERT_EQ(stored.size(), 18u);
  for (size_t k = 0; k + 1 < stored.size(); ++k) EXPECT_EQ(stored[k], 0) << "member " << k;
  // The runtime takes a background of stored size 0 for none: it stays compressed.
  EXPECT_GT(stored.back(), 0);

  // Each block is its entry table and then the members' bytes as they are.
  const auto reader = PackageReader::Open(program);
  ASSERT_TRUE(reader);
  const auto bytesOf = [](const std::vector<SampleMember>& members) {
    return std::accumulate(members.begin(), members.end(), int64_t{0},
                           [](int64_t sum, const SampleMember& m) { return sum + (m.data ? m.data->size() : 0); });
  };
  EXPECT_EQ(reader->Info().itemsBlockSize, 840 * 8 + bytesOf(p.items));
  EXPECT_EQ(reader->Info().masksBlockSize, 16 * 4 + bytesOf(p.masks));
  EXPECT_EQ(reader->Info().soundsBlockSize, 20 * 2 + bytesOf(p.sounds));
  EXPECT_EQ(reader->Info().musicBlockSize, 840 * 3 + bytesOf(p.music));
}

TEST(OrderedCompression, HandsMembersBackInOrderAsZlibAloneStoresThem) {
  std::vector<std::vector<uint8_t>> members;
  for (uint32_t k = 0; k < 24; ++k)
    members.push_back(k % 3 ? PatternBytes(1000 + 37000 * (k % 7), k) : NoiseBytes(k * 5000, k));
  for (int threads : {1, 2, 5}) {
    OrderedCompression compression(threads);
    std::vector<std::vector<uint8_t>> taken;
    for (size_t k = 0; k < members.size(); ++k) {
      compression.Submit(members[k], k % 4 != 0);  // every fourth one passes through
      // Take some while others are still running, the rest at the end.
      if (k % 5 == 4) taken.push_back(compression.TakeOldest());
    }
    while (compression.Queued() > 0) taken.push_back(compression.TakeOldest());
    ASSERT_EQ(taken.size(), members.size());
    for (size_t k = 0; k < members.size(); ++k)
      EXPECT_TRUE(taken[k] == (k % 4 != 0 ? CompressBlock(members[k]) : members[k])) << threads << " threads, member " << k;
  }
}

TEST(OrderedCompression, EndsWithMembersStillQueued) {
  // A build that fails half-way leaves members behind; ending must not wait for
  // anyone to take them.
  OrderedCompression compression(3);
  for (uint32_t k = 0; k < 12; ++k) compression.Submit(PatternBytes(200000, k), true);
  EXPECT_EQ(compression.Queued(), 12u);
}

}  // namespace
}  // namespace gd
