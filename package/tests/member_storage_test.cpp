// How members are stored: compressed on several threads, the package comes out
// byte for byte as a one-thread writer makes it; stored raw for a preview, every
// member reads back through the reader's own rule (stored size 0: raw).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <numeric>

#include "package/ordered_compression.h"
#include "package/package_reader.h"
#include "package/package_writer.h"
#include "package/tests/sample_package.h"
#include "package/zlib_block.h"

namespace gd {
namespace {

using testing::MemberSource;
using testing::NoiseBytes;
using testing::ReadAll;
using testing::SampleMember;
using testing::SamplePackage;
using testing::TempDir;
using testing::WriteAll;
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
  // Compressed are the patterns zlib shrinks; raw are noise, members of a byte or
  // none (a stream would be larger), unreadable ones and items above the limit.
  // The background is compressed whatever it holds.
  const std::vector<int32_t> stored = ReadBackEveryMember(p, dir / "threads5.scr", dir);
  const std::vector<bool> compressed = {
      false, false, true, false, false, true, false, false,  // items: 0, 1, 100, unreadable, 65539, 300000, at and above the limit
      true, false, false, true,                              // masks
      false, true,                                           // sounds
      false, true, false,                                    // music
      true};                                                 // background
  ASSERT_EQ(stored.size(), compressed.size());
  for (size_t k = 0; k < stored.size(); ++k) EXPECT_EQ(stored[k] > 0, compressed[k]) << "member " << k;
}

// Compressing every member the format compresses, as builds did before members
// were tried: only unreadable members and items above the limit stay raw.
TEST(MemberStorage, WithoutTheTrialEveryMemberTheFormatCompressesIsCompressed) {
  TempDir dir;
  const SamplePackage p = EveryKindOfMember();
  WriteSamplePackage(p, dir / "all.scr", {.compressionThreads = 3, .compressOnlyWhereItPays = false});
  const std::vector<int32_t> stored = ReadBackEveryMember(p, dir / "all.scr", dir);
  const std::vector<bool> raw = {false, false, false, true, false, false, false, true,  // unreadable, above the limit
                                 false, false, true, false, false, false, true, false, false, false};
  ASSERT_EQ(stored.size(), raw.size());
  for (size_t k = 0; k < stored.size(); ++k) EXPECT_EQ(stored[k] == 0, raw[k]) << "member " << k;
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

TEST(MemberStorage, MembersHandedOverAsOpenFilesGiveTheSameBytesAsInMemory) {
  // Stored raw they are copied from their files in their turn, to be compressed
  // they are read whole; unreadable ones are files that do not exist.
  TempDir dir;
  const SamplePackage p = EveryKindOfMember();
  struct Case {
    bool storeRaw;
    int threads;
  };
  for (const Case c : {Case{false, 1}, Case{false, 2}, Case{true, 1}, Case{true, 2}}) {
    const std::string name = (c.storeRaw ? "raw" : "compressed") + std::to_string(c.threads);
    const PackageWriterOptions options{.storeMembersRaw = c.storeRaw, .compressionThreads = c.threads};
    WriteSamplePackage(p, dir / (name + "-bytes.scr"), options, MemberSource::kBytes);
    WriteSamplePackage(p, dir / (name + "-files.scr"), options, MemberSource::kFiles);
    EXPECT_TRUE(ReadAll(dir / (name + "-files.scr")) == ReadAll(dir / (name + "-bytes.scr"))) << name;
  }
  // Not only the same, but right.
  const std::vector<int32_t> stored = ReadBackEveryMember(p, dir / "raw2-files.scr", dir);
  ASSERT_EQ(stored.size(), 18u);
  for (size_t k = 0; k + 1 < stored.size(); ++k) EXPECT_EQ(stored[k], 0) << "member " << k;
}

ItemEntry EntryNamed(const std::string& extension) {
  ItemEntry e;
  e.extension = extension;
  return e;
}

// Ends a package whose items are written: no masks, sounds or music.
void FinishWithoutOtherMembers(PackageWriter& w) {
  w.BeginMasks(0);
  w.EndMasks();
  w.BeginSounds(0);
  w.EndSounds();
  w.BeginMusic(0);
  w.EndMusic();
  w.Finish({}, {});
}

// Files the writer holds open now (Linux), or 0.
size_t OpenFileCount() {
#ifdef __linux__
  std::error_code ec;
  const std::filesystem::directory_iterator fds("/proc/self/fd", ec);
  return ec ? 0 : static_cast<size_t>(std::distance(fds, std::filesystem::directory_iterator()));
#else
  return 0;
#endif
}

TEST(MemberStorage, RawMembersWaitingBehindACompressedOneKeepTheirOrder) {
  // Items above the limit are copied from their files; behind a picture still
  // being compressed they wait with their files open, a bounded number of them.
  TempDir dir;
  constexpr int kVideos = 34;
  const auto videoPath = [&](int k) { return dir / ("video" + std::to_string(k) + ".avi"); };
  const auto videoSize = [](int k) { return kMaxCompressedItemSize + 1 + k; };
  const auto videoHead = [](int k) { return NoiseBytes(64, 100 + static_cast<uint32_t>(k)); };
  for (int k = 0; k < kVideos; ++k) {
    WriteAll(videoPath(k), videoHead(k));  // the rest reads as zeros
    std::filesystem::resize_file(videoPath(k), static_cast<uintmax_t>(videoSize(k)));
  }
  const std::vector<uint8_t> picture = PatternBytes(kLimit, 60);
  const auto program = dir / "order.scr";
  size_t mostOpen = 0;
  {
    OutputFile out = OutputFile::Create(program);
    ASSERT_TRUE(out.Write(std::vector<uint8_t>{'M', 'Z'}));
    PackageWriter w(out, {.compressionThreads = 2});
    w.WritePreview(std::vector<uint8_t>{'B', 'M'});
    w.BeginItems(1 + kVideos);
    const size_t openBefore = OpenFileCount();
    ASSERT_TRUE(w.AddItem(EntryNamed(".jpg"), picture));
    for (int k = 0; k < kVideos; ++k) {
      ASSERT_TRUE(w.AddItem(EntryNamed(".avi"), MemberData(InputFile::Open(videoPath(k)))));
      mostOpen = std::max(mostOpen, OpenFileCount() - openBefore);
    }
    w.EndItems();
    FinishWithoutOtherMembers(w);
    ASSERT_TRUE(out.Close());
  }
  EXPECT_LE(mostOpen, kMostMembersHeld);

  const auto reader = PackageReader::Open(program);
  ASSERT_TRUE(reader);
  ASSERT_EQ(reader->Items().size(), 1u + kVideos);
  const ItemEntry& first = reader->Items()[0];
  EXPECT_GT(first.storedSize, 0);
  ExtractBlock(program, dir / "picture", first.storedSize > 0, first.unpackedSize, first.storedSize, reader->ItemOffset(first));
  EXPECT_TRUE(ReadAll(dir / "picture") == picture);
  // Each video right behind the one before, raw, its own head first.
  const InputFile package = InputFile::Open(program);
  int64_t expectedOffset = reader->ItemOffset(first) + first.storedSize;
  for (int k = 0; k < kVideos; ++k) {
    const ItemEntry& e = reader->Items()[static_cast<size_t>(k) + 1];
    EXPECT_EQ(e.storedSize, 0) << "video " << k;
    EXPECT_EQ(e.unpackedSize, videoSize(k)) << "video " << k;
    EXPECT_EQ(reader->ItemOffset(e), expectedOffset) << "video " << k;
    std::vector<uint8_t> head(64);
    ASSERT_TRUE(package.ReadAt(reader->ItemOffset(e), head));
    EXPECT_TRUE(head == videoHead(k)) << "video " << k;
    expectedOffset += e.unpackedSize;
  }
}

// Stopping: asked before each member and while one is copied or compressed,
// the writer throws at once and writes nothing more.
TEST(MemberStorage, StopsBetweenMembersInsideACopyAndWhileACompressionRuns) {
  TempDir dir;
  // A raw member of 40 MiB (above the limit), its bytes a sparse file's zeros.
  const auto video = dir / "video.avi";
  WriteAll(video, NoiseBytes(64, 80));
  std::filesystem::resize_file(video, 40u << 20);
  const std::vector<uint8_t> picture = PatternBytes(kLimit, 81), small = PatternBytes(3000, 82);
  enum class When { kSecondMember, kInsideTheCopy, kWhileCompressing };
  for (const When when : {When::kSecondMember, When::kInsideTheCopy, When::kWhileCompressing}) {
    OutputFile out = OutputFile::Create(dir / "package.scr");
    ASSERT_TRUE(out.Write(std::vector<uint8_t>{'M', 'Z'}));
    int asked = 0, askedInsideTheCopy = 0;
    bool stopNow = false;
    int64_t copyStart = -1, positionAtStop = -1;
    PackageWriterOptions options{.compressionThreads = 2};
    options.stopRequested = [&] {
      ++asked;
      if (copyStart >= 0 && out.Position() > copyStart) ++askedInsideTheCopy;
      if (when == When::kSecondMember) stopNow = asked == 3;  // the block, the first member, the second
      if (when == When::kInsideTheCopy) stopNow = copyStart >= 0 && out.Position() >= copyStart + (6 << 20);
      if (stopNow && positionAtStop < 0) positionAtStop = out.Position();
      return stopNow;
    };
    const auto write = [&] {
      PackageWriter w(out, options);
      w.WritePreview(std::vector<uint8_t>{'B', 'M'});
      if (when == When::kWhileCompressing) {
        w.BeginItems(2);
        w.AddItem(EntryNamed(".png"), picture);
        w.AddItem(EntryNamed(".jpg"), small);
        stopNow = true;  // while the picture is compressed: the writer must not wait for it
        w.EndItems();
      }
      w.BeginItems(3);
      w.AddItem(EntryNamed(".jpg"), small);
      copyStart = out.Position() + 1;  // the copy starts behind what is written now
      w.AddItem(EntryNamed(".avi"), MemberData(InputFile::Open(video)));
      w.AddItem(EntryNamed(".jpg"), small);
      w.EndItems();
      FinishWithoutOtherMembers(w);
    };
    EXPECT_THROW(write(), PackageWriteStopped) << static_cast<int>(when);
    // Nothing written behind the point where the writer was told to stop.
    EXPECT_EQ(out.Position(), positionAtStop) << static_cast<int>(when);
    if (when == When::kInsideTheCopy) {
      EXPECT_LT(out.Position(), copyStart + (40 << 20)) << "stopped inside the copy";
      EXPECT_GE(askedInsideTheCopy, 3) << "asked again and again while copying";
    }
    if (when == When::kWhileCompressing) {
      EXPECT_EQ(out.Position(), 2 + 2 + 2 * ItemEntry::kSize) << "no member reached the package";
    }
  }
}

#ifndef _WIN32
// Windows keeps others from writing a member file while it is open, so there it
// cannot shrink between being handed over and being read.
TEST(MemberStorage, AMemberFileThatCannotBeReadWhenItsTurnComes) {
  // Read as far as the writer reads it when it is handed over (the block it is
  // tried on), its entry stays empty, as for a file that cannot be opened, and
  // the writer says so. Copied, or read whole for compressing, later, part of it
  // may be in the package by then: the package fails.
  struct Case {
    const char* name;
    bool storeRaw;
    bool behindCompressed;  // a compressed item first, still in work on a thread
    size_t size;
    size_t shrunkTo;
    bool compressible;
    bool fails;
  };
  for (const Case c : {Case{"preview item", true, false, 300000, 150000, false, true},
                       Case{"large item", false, false, kLimit + 1, kLimit / 2, false, true},
                       Case{"large item behind a compressed one", false, true, kLimit + 1, kLimit / 2, false, true},
                       Case{"item without its trial block", false, true, 300000, 150000, false, false},
                       Case{"item tried raw", false, true, 300000, 250000, false, true},
                       Case{"item tried compressed", false, true, 300000, 250000, true, true}}) {
    TempDir dir;
    WriteAll(dir / "member", c.compressible ? PatternBytes(c.size, 70) : NoiseBytes(c.size, 70));
    OutputFile out = OutputFile::Create(dir / "package.scr");
    ASSERT_TRUE(out.Write(std::vector<uint8_t>{'M', 'Z'}));
    PackageWriter w(out, {.storeMembersRaw = c.storeRaw, .compressionThreads = 2});
    w.WritePreview(std::vector<uint8_t>{'B', 'M'});
    const std::vector<uint8_t> picture = PatternBytes(3000000, 71), last = NoiseBytes(10, 72);
    const auto addItems = [&] {
      w.BeginItems(c.behindCompressed ? 3 : 2);
      if (c.behindCompressed) {
        EXPECT_TRUE(w.AddItem(ItemEntry{}, picture)) << c.name;
      }
      MemberData member(InputFile::Open(dir / "member"));
      std::filesystem::resize_file(dir / "member", c.shrunkTo);
      const bool added = w.AddItem(ItemEntry{}, std::move(member));
      EXPECT_TRUE(w.AddItem(ItemEntry{}, last)) << c.name;
      w.EndItems();
      return added;
    };
    if (c.fails) {
      EXPECT_THROW(addItems(), PackageWriteError) << c.name;
      continue;
    }
    EXPECT_FALSE(addItems()) << c.name;
    FinishWithoutOtherMembers(w);
    ASSERT_TRUE(out.Close());
    const auto reader = PackageReader::Open(dir / "package.scr");
    ASSERT_TRUE(reader) << c.name;
    ASSERT_EQ(reader->Items().size(), 3u);
    EXPECT_EQ(reader->Items()[1].unpackedSize, 0) << c.name;
    EXPECT_EQ(reader->Items()[1].storedSize, 0) << c.name;
    const ItemEntry& e = reader->Items()[2];
    ExtractBlock(dir / "package.scr", dir / "last", e.storedSize > 0, e.unpackedSize, e.storedSize, reader->ItemOffset(e));
    EXPECT_TRUE(ReadAll(dir / "last") == last) << c.name;
  }
}
#endif

TEST(OrderedCompression, HandsMembersBackInOrderAsZlibAloneStoresThem) {
  std::vector<std::vector<uint8_t>> members;
  for (uint32_t k = 0; k < 24; ++k)
    members.push_back(k % 3 ? PatternBytes(1000 + 37000 * (k % 7), k) : NoiseBytes(k * 5000, k));
  // Every third member is noise, which only the trial leaves as it is.
  const Storing ways[] = {Storing::kAsItIs, Storing::kCompressed, Storing::kCompressedIfItPays};
  for (int threads : {1, 2, 5}) {
    OrderedCompression compression(threads);
    std::vector<StoredBytes> taken;
    for (size_t k = 0; k < members.size(); ++k) {
      compression.Submit(members[k], ways[k % 3 == 0 ? (k / 3) % 3 : k % 3]);
      // Take some while others are still running, the rest at the end.
      if (k % 5 == 4) taken.push_back(compression.TakeOldest());
    }
    while (compression.Queued() > 0) taken.push_back(compression.TakeOldest());
    ASSERT_EQ(taken.size(), members.size());
    for (size_t k = 0; k < members.size(); ++k) {
      const Storing way = ways[k % 3 == 0 ? (k / 3) % 3 : k % 3];
      const bool compressed = way == Storing::kCompressed || (way == Storing::kCompressedIfItPays && k % 3 != 0);
      EXPECT_EQ(taken[k].compressed, compressed) << threads << " threads, member " << k;
      EXPECT_TRUE(taken[k].bytes == (compressed ? CompressBlock(members[k]) : members[k]))
          << threads << " threads, member " << k;
    }
  }
}

TEST(OrderedCompression, EndsWithMembersStillQueued) {
  // A build that fails half-way leaves members behind; ending must not wait for
  // anyone to take them.
  OrderedCompression compression(3);
  for (uint32_t k = 0; k < 12; ++k) compression.Submit(PatternBytes(200000, k), Storing::kCompressed);
  EXPECT_EQ(compression.Queued(), 12u);
}

}  // namespace
}  // namespace gd
