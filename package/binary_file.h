// Plain binary files with 64-bit offsets, on Windows and natively.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>

namespace gd {

// An open C stream, closed when it goes.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Opened read-only; on Windows others may read the file but not write it.
class OutputFile;

class InputFile {
 public:
  InputFile() = default;
  // Returns an unopened file when the path cannot be opened.
  static InputFile Open(const std::filesystem::path& path);

  bool IsOpen() const { return file_ != nullptr; }
  int64_t Size() const { return size_; }
  // Reads exactly buf.size() bytes at `offset`; false when any of them lies
  // outside the file or the read fails.
  bool ReadAt(int64_t offset, std::span<uint8_t> buf) const;

 private:
  friend bool CopyRange(const InputFile& from, int64_t offset, int64_t length, OutputFile& to);
  FileHandle file_;
  int64_t size_ = 0;
};

// Created (or truncated) for writing; every write appends, except WriteAt, which
// fills in bytes written earlier.
class OutputFile {
 public:
  OutputFile() = default;
  static OutputFile Create(const std::filesystem::path& path);

  bool IsOpen() const { return file_ != nullptr; }
  // Bytes written so far.
  int64_t Position() const { return position_; }
  bool Write(std::span<const uint8_t> bytes);
  // Overwrites bytes already written, at `offset`; false (and nothing written)
  // when the range reaches beyond them.
  bool WriteAt(int64_t offset, std::span<const uint8_t> bytes);
  // Hands everything written to the system and waits until the disk holds it;
  // false (and the file failed) when it cannot.
  bool FlushToDisk();
  // Flushes and closes; false when anything written could not be stored.
  bool Close();

 private:
  friend bool CopyRange(const InputFile& from, int64_t offset, int64_t length, OutputFile& to);
  FileHandle file_;
  int64_t position_ = 0;
  bool failed_ = false;
};

// Copies `length` bytes from `from` at `offset` to the end of `to`, never holding
// more than 512 KiB of them: on Linux the kernel copies from file to file,
// elsewhere (or where the kernel cannot) through a buffer. False on any read or
// write failure, including a file that has become shorter since it was opened;
// a failed write leaves `to` failed like OutputFile::Write.
bool CopyRange(const InputFile& from, int64_t offset, int64_t length, OutputFile& to);

}  // namespace gd
