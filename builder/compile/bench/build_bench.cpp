// Builds a project of 200 pictures (about 1 GB, some above the 7 MB raw limit)
// and sets its times side by side in one run: copying the same files and the
// Preview build (members stored raw) five times in turn, zlib alone on one core compressing what
// the build compresses, and the real build on one thread and on every core (whose
// two packages must be byte-identical). Each build runs in a child process so
// its peak memory is its own. The generated files are deleted at the end.
//
//   build_bench [scratch folder, default <temp>/gd-build-bench]   prints a table
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "builder/compile/write_package.h"
#include "builder/project/project_pages.h"
#include "package/binary_file.h"
#include "package/ordered_compression.h"
#include "package/package_writer.h"
#include "package/zlib_block.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kPictures = 200;
constexpr int kLargeEvery = 20;                     // 10 of them above the raw limit
constexpr size_t kLargeSize = 14u << 20;            // stored raw
constexpr size_t kSmallSize = (4u << 20) + 480000;  // compressed
constexpr int kPreviewRounds = 5;                   // copy and Preview in turn

size_t SizeOf(int i) { return i % kLargeEvery == 0 ? kLargeSize : kSmallSize + static_cast<size_t>(i) * 1000; }
bool Compressed(int i) { return SizeOf(i) <= static_cast<size_t>(gd::kMaxCompressedItemSize); }
fs::path PicturePath(const fs::path& scratch, int i) { return scratch / "data" / ("p" + std::to_string(i) + ".jpg"); }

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

gd::ProjectRecord Project(const fs::path& scratch) {
  gd::ProjectPages pages = gd::ProjectPages::NewProject();
  for (int i = 0; i < kPictures; ++i) pages.media.push_back(PicturePath(scratch, i).string());
  pages.items.resize(pages.media.size());
  return gd::Gather(pages);
}

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// The child: one build, its time on stdout.
int BuildChild(const fs::path& scratch, const std::string& kind, int threads, const fs::path& target) {
  gd::BuildEnvironment env{scratch / "builder", scratch / "temp", scratch / "languages", nullptr, {}, threads};
  const auto start = Clock::now();
  const int result = gd::WritePackage(Project(scratch), kind == "preview" ? gd::BuildKind::kPreview : gd::BuildKind::kScreensaver,
                                      target, env, {});
  std::printf("%d %.3f\n", result, Seconds(start));
  return result;
}

struct ChildRun {
  bool ok = false;
  double seconds = 0;
  double cpuSeconds = 0;  // user and system time of all its threads
  double peakMb = 0;
};

double CpuSeconds(const rusage& u) {
  const auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return s(u.ru_utime) + s(u.ru_stime);
}

ChildRun RunChild(const char* self, const fs::path& scratch, const char* kind, int threads, const fs::path& target) {
  ChildRun run;
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return run;
  const std::string threadText = std::to_string(threads);
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeFds[1], STDOUT_FILENO);
    execl("/proc/self/exe", self, "--child", scratch.c_str(), kind, threadText.c_str(), target.c_str(),
          static_cast<char*>(nullptr));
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
  run.ok = got > 0 && std::sscanf(line, "%d %lf", &result, &run.seconds) == 2 && result == 0;
  run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  run.cpuSeconds = CpuSeconds(usage);
  if (!run.ok) std::fprintf(stderr, "%s build failed (result %d)\n", kind, result);
  return run;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}
double Min(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }
double Max(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

double LoadAverage() {
  double load[1] = {0};
  return getloadavg(load, 1) == 1 ? load[0] : -1;
}

bool SameFiles(const fs::path& a, const fs::path& b) {
  const auto fa = gd::InputFile::Open(a), fb = gd::InputFile::Open(b);
  if (!fa.IsOpen() || !fb.IsOpen() || fa.Size() != fb.Size()) return false;
  std::vector<uint8_t> ba(1 << 20), bb(1 << 20);
  for (int64_t at = 0; at < fa.Size(); at += static_cast<int64_t>(ba.size())) {
    const auto n = static_cast<size_t>(std::min<int64_t>(fa.Size() - at, static_cast<int64_t>(ba.size())));
    if (!fa.ReadAt(at, std::span(ba.data(), n)) || !fb.ReadAt(at, std::span(bb.data(), n))) return false;
    if (std::memcmp(ba.data(), bb.data(), n) != 0) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 6 && std::string(argv[1]) == "--child") return BuildChild(argv[2], argv[3], std::atoi(argv[4]), argv[5]);
  const fs::path scratch = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "gd-build-bench";
  for (const char* sub : {"data", "builder", "temp", "languages", "out", "copy"}) fs::create_directories(scratch / sub);
  gd::OutputFile stub = gd::OutputFile::Create(scratch / "builder" / "saver.bin");
  stub.Write(std::vector<uint8_t>(300000, 0x90));
  stub.Close();

  size_t total = 0, largest = 0, compressedInput = 0;
  for (int i = 0; i < kPictures; ++i) {
    const fs::path p = PicturePath(scratch, i);
    if (!fs::exists(p) || fs::file_size(p) != SizeOf(i)) WritePicture(p, i);
    total += SizeOf(i);
    largest = std::max(largest, SizeOf(i));
    if (Compressed(i)) compressedInput += SizeOf(i);
  }

  // Copying the project's files, as a user would copy them to another folder,
  // in turn with the Preview build, pair by pair, so a machine whose speed
  // drifts slows both alike.
  const int cores = gd::OrderedCompression::CoreCount();
  const fs::path previewScr = scratch / "out" / "Preview.scr";
  std::vector<double> copyTimes, previewTimes, ratios;
  ChildRun preview;
  double previewPeakMb = 0;
  for (int round = 0; round < kPreviewRounds; ++round) {
    fs::create_directories(scratch / "copy");
    const auto copyStart = Clock::now();
    for (int i = 0; i < kPictures; ++i)
      fs::copy_file(PicturePath(scratch, i), scratch / "copy" / PicturePath(scratch, i).filename(),
                    fs::copy_options::overwrite_existing);
    copyTimes.push_back(Seconds(copyStart));
    fs::remove_all(scratch / "copy");
    fs::remove(previewScr);
    const ChildRun run = RunChild(argv[0], scratch, "preview", cores, previewScr);
    if (!run.ok) return 1;
    previewTimes.push_back(run.seconds);
    ratios.push_back(run.seconds / copyTimes.back());
    if (round == 0 || run.seconds < preview.seconds) preview = run;  // the fastest run's figures
    previewPeakMb = std::max(previewPeakMb, run.peakMb);
  }

  // zlib alone on one core: read each file the build compresses and compress it.
  rusage before{}, after{};
  getrusage(RUSAGE_SELF, &before);
  const auto zStart = Clock::now();
  size_t compressed = 0;
  for (int i = 0; i < kPictures; ++i) {
    if (!Compressed(i)) continue;
    const auto in = gd::InputFile::Open(PicturePath(scratch, i));
    std::vector<uint8_t> bytes(static_cast<size_t>(in.Size()));
    in.ReadAt(0, bytes);
    compressed += gd::CompressBlock(bytes).size();
  }
  const double zlibSeconds = Seconds(zStart);
  getrusage(RUSAGE_SELF, &after);
  const double zlibCpu = CpuSeconds(after) - CpuSeconds(before);

  const fs::path oneScr = scratch / "out" / "One.scr";
  const fs::path allScr = scratch / "out" / "All.scr";
  const ChildRun one = RunChild(argv[0], scratch, "build", 1, oneScr);
  const ChildRun all = RunChild(argv[0], scratch, "build", cores, allScr);
  if (!one.ok || !all.ok) return 1;
  const bool identical = SameFiles(oneScr, allScr);
  const double previewMb = static_cast<double>(fs::file_size(previewScr)) / 1e6;
  const double scrMb = static_cast<double>(fs::file_size(allScr)) / 1e6;
  // Held at once: the members being compressed and the one waiting, each with its
  // compressed form. Raw members are copied from their files, not held.
  const double limitMb = (cores + 1) * 2.0 * static_cast<double>(kSmallSize + kPictures * 1000) / (1 << 20) + 32.0;
  fs::remove_all(scratch);

  std::printf("| figure | value | target |\n|---|---|---|\n");
  std::printf("| pictures | %d (%.0f MB, largest %.1f MB; %.0f MB compressed by the build) | 200, about 1 GB |\n",
              kPictures, static_cast<double>(total) / 1e6, static_cast<double>(largest) / (1 << 20),
              static_cast<double>(compressedInput) / 1e6);
  std::printf("| cores | %d | |\n", cores);
  std::printf("| copying the files, median of %d (min-max) | %.2f s (%.2f-%.2f) | |\n", kPreviewRounds,
              Median(copyTimes), Min(copyTimes), Max(copyTimes));
  std::printf("| Preview build (members raw), median of %d (min-max) | %.2f s (%.2f-%.2f) | |\n", kPreviewRounds,
              Median(previewTimes), Min(previewTimes), Max(previewTimes));
  std::printf("| Preview build, fastest run | CPU %.2f s (%.0f MB package; peak of all runs %.1f MB) | |\n",
              preview.cpuSeconds, previewMb, previewPeakMb);
  std::printf("| Preview / copy, pair by pair: median (min-max) | %.2f (%.2f-%.2f) | <= 1.50 |\n", Median(ratios),
              Min(ratios), Max(ratios));
  std::printf("| Preview / real build | %.2f | |\n", Median(previewTimes) / all.seconds);
  std::printf("| zlib alone, one core (read + compress what the build compresses) | %.2f s, CPU %.2f s (%.0f MB out) | |\n",
              zlibSeconds, zlibCpu, static_cast<double>(compressed) / 1e6);
  std::printf("| real build, 1 thread | %.2f s, CPU %.2f s (peak %.1f MB) | |\n", one.seconds, one.cpuSeconds, one.peakMb);
  std::printf("| real build, %d threads | %.2f s, CPU %.2f s (%.0f MB package, peak %.1f MB) | < %.1f MB peak |\n",
              cores, all.seconds, all.cpuSeconds, scrMb, all.peakMb, limitMb);
  std::printf("| zlib alone / real build on %d cores | %.2f | >= 1.80 on 2 cores |\n", cores, zlibSeconds / all.seconds);
  // A shared machine lends the run only part of its cores: the CPU the build
  // needed, spread over its threads, tells what a machine of its own would take.
  std::printf("| machine load during the run (1-minute average) | %.2f | |\n", LoadAverage());
  std::printf("| 1-thread and %d-thread packages | %s | identical |\n", cores, identical ? "identical" : "DIFFERENT");
  return identical ? 0 : 1;
}
