// zlib streams (RFC 1950) as the package stores them.
#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include "package/binary_file.h"

namespace gd {

// Thrown by a compression told to stop before its end.
struct CompressionStopped : std::runtime_error {
  CompressionStopped() : std::runtime_error("compression stopped") {}
};

// Compresses at zlib's default level into the bytes zlib's compress2 makes. The
// input goes to zlib a slice at a time; before each, a set `stop` ends the
// compression with CompressionStopped, so that a long one ends within
// milliseconds when its result is no longer wanted.
std::vector<uint8_t> CompressBlock(std::span<const uint8_t> data, const std::atomic<bool>* stop = nullptr);

// Inflates the zlib stream of `storedSize` bytes at `offset` of `from` and
// appends exactly `unpackedSize` bytes to `to`. False when the stream is broken,
// ends early, or would yield more than `unpackedSize` bytes. Memory use is bounded
// by fixed-size chunks, whatever the sizes claim.
bool InflateBlock(const InputFile& from, int64_t offset, int64_t storedSize,
                  int64_t unpackedSize, OutputFile& to);

}  // namespace gd
