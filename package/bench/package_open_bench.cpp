// Opening a package costs the same whatever its size: one read from the end
// plus the entry tables. A sparse file makes the 2 GB package cheap to create.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "package/package_reader.h"
#include "package/tests/sample_package.h"

namespace gd {
namespace {

// A package whose single raw item fills most of `totalSize` bytes (left sparse).
std::filesystem::path MakePackage(const std::filesystem::path& path, int64_t totalSize) {
  const std::vector<uint8_t> stub(1024, 'S');
  PackageTexts texts;
  texts.texts[0] = "Benchmark";
  const std::string text = texts.Encode();
  const int64_t fixed = ItemEntry::kSize + static_cast<int64_t>(text.size()) + 230;
  const int64_t itemSize = totalSize - fixed;

  ItemEntry entry;
  entry.dataOffset = ItemEntry::kSize;
  entry.unpackedSize = static_cast<int32_t>(itemSize);
  entry.extension = ".avi";
  PackageTrailer info;
  info.itemCount = 1;
  info.itemsBlockSize = static_cast<int32_t>(ItemEntry::kSize + itemSize);
  info.textBlockSize = static_cast<int32_t>(text.size());
  info.totalSize = static_cast<int32_t>(totalSize);

  {
    OutputFile out = OutputFile::Create(path);
    out.Write(stub);
    out.Write(entry.Encode());
    out.Close();
  }
  std::filesystem::resize_file(path, stub.size() + ItemEntry::kSize + itemSize);  // sparse hole
  std::FILE* f = std::fopen(path.c_str(), "ab");
  std::fwrite(text.data(), 1, text.size(), f);
  const auto trailer = info.Encode();
  std::fwrite(trailer.data(), 1, trailer.size(), f);
  std::fwrite(kPackageMagic.data(), 1, kMagicSize, f);
  std::fclose(f);
  return path;
}

void OpenPackage(benchmark::State& state) {
  testing::TempDir dir;
  const auto path = MakePackage(dir / "p.scr", state.range(0));
  for (auto _ : state) {
    auto reader = PackageReader::Open(path);
    if (!reader || reader->Items().size() != 1) state.SkipWithError("package did not open");
    benchmark::DoNotOptimize(reader);
  }
  state.counters["package_bytes"] = static_cast<double>(std::filesystem::file_size(path));
}

BENCHMARK(OpenPackage)->Arg(2048)->Arg(2147483000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gd

BENCHMARK_MAIN();
