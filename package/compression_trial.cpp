/*
 * Picks a member's trial block, judges zlib's saving on it, and returns either the compressed
 * member or nullopt to have it stored raw.
 */
#include "package/compression_trial.h"

#include <algorithm>

#include "package/zlib_block.h"

namespace gd {

TrialRange TrialRangeOf(int64_t memberSize) {
  if (memberSize <= static_cast<int64_t>(kTrialBlockSize)) return {0, static_cast<size_t>(std::max<int64_t>(memberSize, 0))};
  // A 100000-byte member is tried at offset (100000 - 16384) / 2 = 41808.
  return {(memberSize - static_cast<int64_t>(kTrialBlockSize)) / 2, kTrialBlockSize};
}

bool TrialPays(std::span<const uint8_t> block) { return CompressionPays(block.size(), CompressBlock(block).size()); }

std::optional<std::vector<uint8_t>> CompressIfItPays(std::span<const uint8_t> member, const std::atomic<bool>* stop) {
  const TrialRange range = TrialRangeOf(static_cast<int64_t>(member.size()));
  if (range.length < member.size()) {
    if (!TrialPays(member.subspan(static_cast<size_t>(range.offset), range.length))) return std::nullopt;
    // The trial has decided: the full result's own saving is not checked again.
    return CompressBlock(member, stop);
  }
  std::vector<uint8_t> whole = CompressBlock(member, stop);
  if (!CompressionPays(member.size(), whole.size())) return std::nullopt;
  return whole;
}

}  // namespace gd
