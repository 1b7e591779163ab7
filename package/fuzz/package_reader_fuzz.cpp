// Feeds arbitrary files to the package reader and extracts every member it lists.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "package/binary_file.h"
#include "package/package_reader.h"

namespace {

const std::filesystem::path& ScratchDir() {
  // Initialized once per process; the process id in the name keeps fuzzers running side by side
  // out of each other's files.
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("gdfuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(d);
    return d;
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto program = ScratchDir() / "input.scr";
  const auto target = ScratchDir() / "member";
  {
    // The reader takes a path, so the input has to be on disk. Close must come before Open, or
    // bytes still in the stdio buffer would be missing from the file.
    gd::OutputFile out = gd::OutputFile::Create(program);
    out.Write(std::span(data, size));
    out.Close();
  }
  const auto reader = gd::PackageReader::Open(program);
  if (!reader) return 0;
  // A stored size above zero selects inflating, otherwise the block is copied as it is. Results
  // are ignored because failing on a bad member is a normal outcome; each extraction truncates the
  // same target.
  for (const auto& e : reader->Items())
    gd::ExtractBlock(program, target, e.storedSize > 0, e.unpackedSize, e.storedSize, reader->ItemOffset(e));
  for (const auto& e : reader->Masks())
    gd::ExtractBlock(program, target, e.storedSize > 0, e.unpackedSize, e.storedSize, reader->MaskOffset(e));
  for (const auto& e : reader->Sounds())
    gd::ExtractBlock(program, target, e.storedSize > 0, e.unpackedSize, e.storedSize, reader->SoundOffset(e));
  for (const auto& e : reader->Music())
    gd::ExtractBlock(program, target, e.storedSize > 0, e.unpackedSize, e.storedSize, reader->MusicOffset(e));
  const auto& i = reader->Info();
  gd::ExtractBlock(program, target, i.backgroundStoredSize > 0, i.backgroundUnpackedSize,
                   i.backgroundStoredSize, reader->BlockStart(gd::PackageBlock::kBackground));
  return 0;
}
