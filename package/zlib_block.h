// zlib streams (RFC 1950) as the package stores them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "package/binary_file.h"

namespace gd {

// Compresses at zlib's default level.
std::vector<uint8_t> CompressBlock(std::span<const uint8_t> data);

// Inflates the zlib stream of `storedSize` bytes at `offset` of `from` and
// appends exactly `unpackedSize` bytes to `to`. False when the stream is broken,
// ends early, or would yield more than `unpackedSize` bytes. Memory use is bounded
// by fixed-size chunks, whatever the sizes claim.
bool InflateBlock(const InputFile& from, int64_t offset, int64_t storedSize,
                  int64_t unpackedSize, OutputFile& to);

}  // namespace gd
