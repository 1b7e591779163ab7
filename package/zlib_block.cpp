#include "package/zlib_block.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>

namespace gd {

namespace {
constexpr size_t kChunk = 262144;
// zlib compresses 256 KiB in 5 to 15 ms.
constexpr size_t kCompressSlice = 262144;
}

std::vector<uint8_t> CompressBlock(std::span<const uint8_t> data, const std::atomic<bool>* stop) {
  z_stream zs{};
  if (deflateInit(&zs, Z_DEFAULT_COMPRESSION) != Z_OK) throw std::runtime_error("zlib compression failed");
  struct End {
    z_stream* s;
    ~End() { deflateEnd(s); }
  } end{&zs};
  // Room for the whole stream at once: zlib then never waits for output room,
  // and slicing the input changes none of its bytes.
  std::vector<uint8_t> out(deflateBound(&zs, static_cast<uLong>(data.size())));
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(out.size());
  size_t at = 0;
  int rc = Z_OK;
  do {
    if (stop && stop->load(std::memory_order_relaxed)) throw CompressionStopped();
    const size_t n = std::min(data.size() - at, kCompressSlice);
    zs.next_in = const_cast<Bytef*>(data.data() + at);
    zs.avail_in = static_cast<uInt>(n);
    at += n;
    rc = deflate(&zs, at == data.size() ? Z_FINISH : Z_NO_FLUSH);
    if (rc != Z_OK && rc != Z_STREAM_END) throw std::runtime_error("zlib compression failed");
  } while (at < data.size());
  if (rc != Z_STREAM_END) throw std::runtime_error("zlib compression failed");
  out.resize(zs.total_out);
  return out;
}

bool InflateBlock(const InputFile& from, int64_t offset, int64_t storedSize,
                  int64_t unpackedSize, OutputFile& to) {
  if (storedSize <= 0 || unpackedSize < 0) return false;
  z_stream zs{};
  if (inflateInit(&zs) != Z_OK) return false;
  struct End {
    z_stream* s;
    ~End() { inflateEnd(s); }
  } end{&zs};

  std::vector<uint8_t> in(static_cast<size_t>(std::min<int64_t>(storedSize, kChunk)));
  std::vector<uint8_t> out(kChunk);
  int64_t readSoFar = 0;
  int64_t remaining = unpackedSize;
  int rc = Z_OK;
  while (rc != Z_STREAM_END) {
    if (zs.avail_in == 0) {
      if (readSoFar == storedSize) return false;  // stream ends before its end marker
      const auto n = static_cast<size_t>(std::min<int64_t>(storedSize - readSoFar, kChunk));
      if (!from.ReadAt(offset + readSoFar, std::span(in.data(), n))) return false;
      readSoFar += static_cast<int64_t>(n);
      zs.next_in = in.data();
      zs.avail_in = static_cast<uInt>(n);
    }
    // Never ask for more than the recorded size: a stream that would go on
    // beyond it is rejected below instead of filling the disk.
    const auto room = static_cast<size_t>(std::min<int64_t>(remaining, kChunk));
    // With nothing remaining, zlib may still have to read the end marker and checksum, so it gets
    // one spare byte of room. For 600000 bytes, fully used rooms are 262144, 262144 and 75712,
    // then this byte if the end was not yet reported.
    uint8_t spare = 0;
    zs.next_out = room > 0 ? out.data() : &spare;
    zs.avail_out = room > 0 ? static_cast<uInt>(room) : 1;
    rc = inflate(&zs, Z_NO_FLUSH);
    if (rc != Z_OK && rc != Z_STREAM_END) return false;
    if (room == 0) {
      if (zs.avail_out == 0) return false;  // produced a byte beyond the recorded size
      continue;
    }
    const size_t produced = room - zs.avail_out;
    if (!to.Write(std::span(out.data(), produced))) return false;
    remaining -= static_cast<int64_t>(produced);
  }
  return remaining == 0;
}

}  // namespace gd
