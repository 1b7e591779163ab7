// Builds a project of 200 pictures (about 1 GB, some above the 7 MB raw limit)
// and compares it, in the same run, with compressing the same bytes with zlib
// alone. The build runs in a child process so its peak memory is its own.
//
//   build_bench [scratch folder]     prints a table of figures
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "builder/compile/write_package.h"
#include "builder/project/project_pages.h"
#include "package/binary_file.h"
#include "package/package_writer.h"
#include "package/zlib_block.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kPictures = 200;
constexpr int kLargeEvery = 20;                     // 10 of them above the raw limit
constexpr size_t kLargeSize = 14u << 20;            // stored raw
constexpr size_t kSmallSize = (4u << 20) + 480000;  // compressed

size_t SizeOf(int i) { return i % kLargeEvery == 0 ? kLargeSize : kSmallSize + static_cast<size_t>(i) * 1000; }

// Photo-like bytes: mostly noise, with short repeats that zlib finds.
void WritePicture(const fs::path& path, int seed) {
  std::vector<uint8_t> chunk(1 << 20);
  uint64_t x = 0x9E3779B97F4A7C15ull * static_cast<uint64_t>(seed + 1);
  gd::OutputFile out = gd::OutputFile::Create(path);
  for (size_t left = SizeOf(seed); left > 0;) {
    for (size_t i = 0; i < chunk.size(); i += 8) {
      x ^= x << 13, x ^= x >> 7, x ^= x << 17;
      if ((x & 0xF) == 0 && i >= 64) {
        std::memcpy(&chunk[i], &chunk[i - 64], 8);  // a short repeat
      } else {
        std::memcpy(&chunk[i], &x, 8);
      }
    }
    const size_t n = std::min(left, chunk.size());
    out.Write(std::span(chunk.data(), n));
    left -= n;
  }
  out.Close();
}

gd::ProjectRecord Project(const fs::path& data) {
  gd::ProjectPages pages = gd::ProjectPages::NewProject();
  for (int i = 0; i < kPictures; ++i) pages.media.push_back((data / ("p" + std::to_string(i) + ".jpg")).string());
  pages.items.resize(pages.media.size());
  return gd::Gather(pages);
}

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// The child: one build, its time on stdout.
int BuildChild(const fs::path& scratch) {
  gd::BuildEnvironment env{scratch / "builder", scratch / "temp", scratch / "languages", nullptr, {}};
  const auto start = Clock::now();
  const int result = gd::WritePackage(Project(scratch / "data"), gd::BuildKind::kScreensaver,
                                      scratch / "out" / "Bench.scr", env, {});
  std::printf("%d %.3f\n", result, Seconds(start));
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--child") return BuildChild(argv[2]);
  const fs::path scratch = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "gd-build-bench";
  for (const char* sub : {"data", "builder", "temp", "languages", "out"}) fs::create_directories(scratch / sub);
  gd::OutputFile stub = gd::OutputFile::Create(scratch / "builder" / "saver.bin");
  stub.Write(std::vector<uint8_t>(300000, 0x90));
  stub.Close();

  size_t total = 0, largest = 0;
  for (int i = 0; i < kPictures; ++i) {
    const fs::path p = scratch / "data" / ("p" + std::to_string(i) + ".jpg");
    if (!fs::exists(p) || fs::file_size(p) != SizeOf(i)) WritePicture(p, i);
    total += SizeOf(i);
    largest = std::max(largest, SizeOf(i));
  }

  // zlib alone: read each file and compress it at the default level.
  const auto zStart = Clock::now();
  size_t compressed = 0;
  for (int i = 0; i < kPictures; ++i) {
    const auto in = gd::InputFile::Open(scratch / "data" / ("p" + std::to_string(i) + ".jpg"));
    std::vector<uint8_t> bytes(static_cast<size_t>(in.Size()));
    in.ReadAt(0, bytes);
    compressed += gd::CompressBlock(bytes).size();
  }
  const double zlibSeconds = Seconds(zStart);

  // The build, in a child process measured by wait4.
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return 1;
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeFds[1], STDOUT_FILENO);
    execl("/proc/self/exe", argv[0], "--child", scratch.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeFds[1]);
  char line[128] = {};
  const ssize_t got = read(pipeFds[0], line, sizeof(line) - 1);
  close(pipeFds[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  int result = -1;
  double buildSeconds = 0;
  if (got <= 0 || std::sscanf(line, "%d %lf", &result, &buildSeconds) != 2 || result != 0) {
    std::fprintf(stderr, "build failed (result %d)\n", result);
    return 1;
  }
  const double peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  const double limitMb = 2.0 * static_cast<double>(largest) / (1 << 20) + 32.0;
  const auto scrSize = fs::file_size(scratch / "out" / "Bench.scr");
  fs::remove(scratch / "out" / "Bench.scr");

  std::printf("| figure | value | target |\n|---|---|---|\n");
  std::printf("| pictures | %d (%.0f MB, largest %.1f MB) | 200, about 1 GB |\n", kPictures,
              static_cast<double>(total) / 1e6, static_cast<double>(largest) / (1 << 20));
  std::printf("| zlib alone (read + compress every file) | %.2f s (%.0f MB out) | |\n", zlibSeconds,
              static_cast<double>(compressed) / 1e6);
  std::printf("| build (WritePackage) | %.2f s (%.0f MB package) | |\n", buildSeconds,
              static_cast<double>(scrSize) / 1e6);
  std::printf("| build / zlib | %.2f | <= 1.10 |\n", buildSeconds / zlibSeconds);
  std::printf("| build peak memory (ru_maxrss) | %.1f MB | < %.1f MB |\n", peakMb, limitMb);
  return 0;
}
