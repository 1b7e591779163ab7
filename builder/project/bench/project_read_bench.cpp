// Reading a project file grows linearly with its size: 5 MB and 50 MB files
// of many media items with labels and long paths.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "builder/project/project_file.h"
#include "package/tests/temp_dir.h"

namespace gd {
namespace {

// The number makes paths and labels differ from item to item, and durations run from 0 to 599 and
// start over. The label holds a line break and an ampersand, so reading covers more than plain
// words.
ProjectItem SampleItem(size_t i) {
  ProjectItem item;
  item.FilePath = "C:\\Users\\Someone\\Pictures\\Holiday 2009\\Beach and dunes\\IMG_" + std::to_string(i) + ".jpg";
  item.LabelText = "Sunset over the dunes, day " + std::to_string(i) + "\r\nWith friends & family.";
  item.LabelFontName = "Verdana";
  item.TransitionEffects = "01020A0B0C";
  item.ImageDuration = static_cast<int32_t>(i % 600);
  return item;
}

// The size is estimated, not exact. One item's share is the growth of the text from adding it,
// plus twice its path length as an allowance for the path list filled below. With 1000 bytes
// empty, 500 per item and a target of 5000, the loop stops at i = 8, leaving 8 items.
std::filesystem::path MakeProjectFile(const std::filesystem::path& path, size_t targetBytes) {
  auto p = ProjectRecord::NewProject();
  const size_t empty = WriteProjectText(p).size();
  p.MediaItems.push_back(SampleItem(0));
  const size_t perItem = WriteProjectText(p).size() - empty + p.MediaItems[0].FilePath.size() * 2;
  for (size_t i = 1; empty + i * perItem < targetBytes; ++i) p.MediaItems.push_back(SampleItem(i));
  for (const auto& item : p.MediaItems) p.Files += item.FilePath + "\r\n";
  WriteProjectFile(path, p);
  return path;
}

void ReadProject(benchmark::State& state) {
  testing::TempDir dir;
  // The argument is in megabytes: 5 << 20 is 5242880 bytes. The file is made before the timed
  // loop, so writing it is not measured.
  const auto path = MakeProjectFile(dir / "big.gdk", static_cast<size_t>(state.range(0)) << 20);
  size_t items = 0;
  for (auto _ : state) {
    const auto result = ReadProjectFile(path);
    if (!result.project) state.SkipWithError("project did not read");
    else items = result.project->MediaItems.size();
  }
  state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / (1 << 20);
  state.counters["items"] = static_cast<double>(items);
  state.counters["bytes_per_second"] = benchmark::Counter(
      static_cast<double>(std::filesystem::file_size(path)) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate);
}

// With linear reading, the tenfold size takes about ten times as long and bytes_per_second stays
// level.
BENCHMARK(ReadProject)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gd

BENCHMARK_MAIN();
