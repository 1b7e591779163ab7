/*
 * Reads files at given offsets, writes them from start to end, and copies ranges between them. An
 * InputFile takes its size once, at Open, and checks each read against it; an OutputFile counts
 * what it has appended in position_ and can rewrite bytes within that. A failed write or flush
 * sets failed_, which refuses further writes and makes Close return false, so a caller can check
 * once at the end.
 */
#include "package/binary_file.h"

#include <algorithm>

#ifdef _WIN32
#include <io.h>
#include <share.h>
#else
#include <unistd.h>

#include <cerrno>
#endif

namespace gd {

namespace {

std::FILE* OpenForReading(const std::filesystem::path& path) {
#ifdef _WIN32
  // Others may read the file meanwhile but not open it for writing, so the size taken at Open
  // keeps holding.
  return _wfsopen(path.c_str(), L"rb", _SH_DENYWR);
#else
  return std::fopen(path.c_str(), "rb");
#endif
}

std::FILE* OpenForWriting(const std::filesystem::path& path) {
#ifdef _WIN32
  return _wfsopen(path.c_str(), L"wb", _SH_DENYWR);
#else
  return std::fopen(path.c_str(), "wb");
#endif
}

bool Seek(std::FILE* f, int64_t offset, int whence) {
#ifdef _WIN32
  return _fseeki64(f, offset, whence) == 0;
#else
  return fseeko(f, static_cast<off_t>(offset), whence) == 0;
#endif
}

int64_t Tell(std::FILE* f) {
#ifdef _WIN32
  return _ftelli64(f);
#else
  return ftello(f);
#endif
}

constexpr size_t kCopyChunk = 524288;

}  // namespace

// Failure shows as an InputFile without a file, on which ReadAt returns false.
InputFile InputFile::Open(const std::filesystem::path& path) {
  InputFile in;
  std::FILE* f = OpenForReading(path);
  if (!f) return in;
  in.file_.reset(f);
  if (!Seek(f, 0, SEEK_END)) {
    in.file_.reset();
    return in;
  }
  in.size_ = Tell(f);
  if (in.size_ < 0) in.file_.reset();
  return in;
}

bool InputFile::ReadAt(int64_t offset, std::span<uint8_t> buf) const {
  if (!file_ || offset < 0 || offset > size_) return false;
  // Subtracting avoids the overflow that offset plus length could give. With 100 bytes and offset
  // 90, 10 bytes pass and 11 are refused; there are no short reads.
  if (static_cast<uint64_t>(size_ - offset) < buf.size()) return false;
  if (buf.empty()) return true;
  if (!Seek(file_.get(), offset, SEEK_SET)) return false;
  return std::fread(buf.data(), 1, buf.size(), file_.get()) == buf.size();
}

OutputFile OutputFile::Create(const std::filesystem::path& path) {
  OutputFile out;
  out.file_.reset(OpenForWriting(path));
  return out;
}

bool OutputFile::Write(std::span<const uint8_t> bytes) {
  if (!file_ || failed_) return false;
  if (bytes.empty()) return true;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) {
    // Part of the bytes may have reached the file, so position_ can no longer be relied on and the
    // failure is final.
    failed_ = true;
    return false;
  }
  position_ += static_cast<int64_t>(bytes.size());
  return true;
}

bool OutputFile::WriteAt(int64_t offset, std::span<const uint8_t> bytes) {
  if (!file_ || failed_) return false;
  // Only bytes already written can be replaced: at position 100, offset 96 takes 4 bytes but not
  // 5. A refusal here leaves failed_ alone, and the file stays usable.
  if (offset < 0 || offset > position_ || static_cast<uint64_t>(position_ - offset) < bytes.size()) return false;
  if (bytes.empty()) return true;
  // The last seek returns to the end, because Write appends wherever the stream stands.
  if (!Seek(file_.get(), offset, SEEK_SET) ||
      std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size() ||
      !Seek(file_.get(), 0, SEEK_END)) {
    failed_ = true;
    return false;
  }
  return true;
}

bool OutputFile::FlushToDisk() {
  if (!file_ || failed_) return false;
#ifdef _WIN32
  // The order matters: the stream's buffer must reach the system before the system is told to put
  // the file on disk.
  const bool synced = std::fflush(file_.get()) == 0 && _commit(_fileno(file_.get())) == 0;
#else
  const bool synced = std::fflush(file_.get()) == 0 && fsync(fileno(file_.get())) == 0;
#endif
  if (!synced) failed_ = true;
  return synced;
}

bool OutputFile::Close() {
  if (!file_) return false;
  const bool flushed = std::fflush(file_.get()) == 0;
  // Releasing first keeps the owner from closing the stream a second time. The close runs even
  // after a failed flush, and another Close returns false.
  const bool closed = std::fclose(file_.release()) == 0;
  return flushed && closed && !failed_;
}

bool CopyRange(const InputFile& from, int64_t offset, int64_t length, OutputFile& to) {
  if (!from.file_ || offset < 0 || length < 0 || offset > from.size_ || from.size_ - offset < length)
    return false;
  if (!to.file_ || to.failed_) return false;
#ifdef __linux__
  if (length > 0) {
    // The kernel copies from file to file; no byte comes up here. What the output
    // holds in its buffer goes first, and its position follows the copy.
    if (std::fflush(to.file_.get()) != 0) {
      to.failed_ = true;
      return false;
    }
    off_t readAt = static_cast<off_t>(offset);
    off_t writeAt = static_cast<off_t>(to.position_);
    for (;;) {
      // One call may copy less than asked, and moves both offsets on by what it did: after 6 of 10
      // bytes the next asks for 4.
      const ssize_t n = copy_file_range(fileno(from.file_.get()), &readAt, fileno(to.file_.get()), &writeAt,
                                        static_cast<size_t>(length), 0);
      if (n > 0) {
        length -= n;
        if (length == 0) break;
      } else if (n != 0 && errno == EINTR) {
        continue;
      } else {
        // The file ended early, or the kernel cannot copy between these two: the
        // buffer copy below goes on with what is left and fails where it must.
        break;
      }
    }
    offset = readAt;
    to.position_ = writeAt;
    // The kernel copy left the stream's own position behind; without this seek the next Write
    // would land on the copied bytes.
    if (!Seek(to.file_.get(), to.position_, SEEK_SET)) {
      to.failed_ = true;
      return false;
    }
  }
#endif
  if (length == 0) return true;
  const auto chunkSize = static_cast<size_t>(std::min<int64_t>(length, kCopyChunk));
  const std::unique_ptr<uint8_t[]> chunk(new uint8_t[chunkSize]);
  while (length > 0) {
    // The last chunk is the remainder: 1000000 bytes go as 524288 and 475712.
    const auto n = static_cast<size_t>(std::min<int64_t>(length, kCopyChunk));
    const std::span<uint8_t> part(chunk.get(), n);
    // On failure the chunks already copied stay in the output and in position_.
    if (!from.ReadAt(offset, part) || !to.Write(part)) return false;
    offset += static_cast<int64_t>(n);
    length -= static_cast<int64_t>(n);
  }
  return true;
}

}  // namespace gd
