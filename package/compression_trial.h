// Whether compressing a member pays. Photos, videos and music are compressed
// already: zlib takes a few bytes in a hundred off them at most, for the time
// it takes at build time and again to inflate them at run time. zlib is tried on
// one block of the member only, so that the trial stays cheap against copying
// the member; what the trial saves decides for the whole member.
//
// The block lies in the member's middle, among its own data: a photo's first
// 64 KiB hold its EXIF, XMP and thumbnail, which zlib shrinks by some 4 in a
// hundred where the whole photo shrinks by less than 1, and a video written for
// streaming starts with its index. It is 16 KiB: zlib takes 0.3 ms for them,
// a fifth of what copying a 3 MB photo from the system's cache takes, where
// 64 KiB take as long as the copy. On MP3 music, the one kind near the mark,
// 16 KiB show 2.1 to 2.4 in a hundred saved where the whole file gives 2.7.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace gd {

inline constexpr size_t kTrialBlockSize = 16384;

// Whether `compressed` bytes for `plain` ones save at least 2 in a hundred.
constexpr bool CompressionPays(size_t plain, size_t compressed) { return compressed * 50 <= plain * 49; }

// Where the block tried lies in a member of `memberSize` bytes: all of it when
// it is no larger than a block, else the block at its middle.
struct TrialRange {
  int64_t offset = 0;
  size_t length = 0;
};
TrialRange TrialRangeOf(int64_t memberSize);

// Whether compressing pays for a member whose trial block is `block`.
bool TrialPays(std::span<const uint8_t> block);

// The member compressed at zlib's default level when its trial pays, or nullopt
// when it is better stored as it is. A member no larger than the trial block is
// compressed once: its trial is its compression. `stop` as for CompressBlock.
std::optional<std::vector<uint8_t>> CompressIfItPays(std::span<const uint8_t> member,
                                                     const std::atomic<bool>* stop = nullptr);

}  // namespace gd
