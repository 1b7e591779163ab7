// Builds a project of photos, videos and music such as a user's (JPEG photos of
// 6 to 24 megapixels at quality 85 to 95 with camera metadata, written by
// ImageMagick from generated scenes; MP4 videos, MP3 and WAV music made with
// ffmpeg; masks and entering sounds) and sets its times side by side in one run,
// on two cores (pinned like taskset -c 0,1) and on every core: copying the same
// files, the Preview build (members stored raw), the real build (members
// compressed where it pays) and today's build (every member compressed that the
// format compresses). Then the package sizes of the real build and of today's,
// and whether a one-thread build is byte-identical to an every-core one. Each
// build and copy runs in a child process, so its peak memory and its cores are
// its own. The generated files are deleted at the end unless --keep is given.
//
//   build_bench [--keep] [scratch folder, default <temp>/gd-build-bench]   prints a table
#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "builder/compile/write_package.h"
#include "builder/project/project_pages.h"
#include "package/binary_file.h"
#include "package/compression_trial.h"
#include "package/ordered_compression.h"
#include "package/package_reader.h"
#include "package/package_writer.h"
#include "package/zlib_block.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kPhotos = 240;
constexpr int kRounds = 3;  // copy, Preview and build in turn, so a drifting machine slows all alike

// --- the project's files ---------------------------------------------------

struct MediaSet {
  std::vector<fs::path> photos, videos, music, masks, sounds;
};

fs::path Data(const fs::path& scratch) { return scratch / "data"; }

// Runs `commands` through the shell, as many at once as there are cores.
bool RunAll(const std::vector<std::string>& commands) {
  std::atomic<size_t> next{0};
  std::atomic<bool> ok{true};
  std::vector<std::thread> workers;
  for (int k = 0; k < gd::OrderedCompression::CoreCount(); ++k)
    workers.emplace_back([&] {
      for (size_t i; (i = next++) < commands.size();)
        if (std::system(commands[i].c_str()) != 0) {
          std::fprintf(stderr, "failed: %s\n", commands[i].c_str());
          ok = false;
        }
    });
  for (auto& w : workers) w.join();
  return ok;
}

std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

bool Present(const fs::path& p) {
  std::error_code ec;
  return fs::file_size(p, ec) > 0 && !ec;
}

// A photo: a generated scene (fractal landscape of a seed, shapes, grain)
// at 6, 12 or 24 megapixels, then the EXIF, thumbnail and XMP of a camera.
std::string PhotoCommand(const fs::path& photo, int i) {
  static const char* const kSizes[] = {"4000x3000", "4000x3000", "3000x2000", "4000x3000", "6000x4000",
                                       "4000x3000", "3000x2000", "4000x3000", "4000x3000", "4608x3456"};
  const std::string size = kSizes[i % 10];
  const int quality = 85 + i % 11;
  const std::string grain = std::to_string(0.15 + 0.02 * (i % 8));
  return "convert -size 1000x750 -seed " + std::to_string(i + 1) + " plasma:fractal -resize " + size +
         "! -fill 'rgba(255,255,255,0.25)' -draw 'ellipse " + std::to_string(400 + i * 37 % 2000) + ",900 700,300 0,360'" +
         " -attenuate " + grain + " +noise Gaussian -quality " + std::to_string(quality) + " " + Quoted(photo);
}

MediaSet MakeMedia(const fs::path& scratch) {
  const fs::path data = Data(scratch);
  fs::create_directories(data);
  MediaSet m;
  std::vector<std::string> make;
  for (int i = 0; i < kPhotos; ++i) {
    m.photos.push_back(data / ("IMG_" + std::to_string(1000 + i) + ".jpg"));
    if (!Present(m.photos.back())) make.push_back(PhotoCommand(m.photos.back(), i));
  }
  // Videos: two short ones to try, two above the raw limit; two written for streaming (index first).
  const char* const kVideos[][3] = {{"clip_a.mp4", "640x360", "14"},
                                    {"clip_b.mp4", "854x480", "10 -movflags +faststart"},
                                    {"holiday.mp4", "1280x720", "25"},
                                    {"harbour.mp4", "1280x720", "30 -movflags +faststart"}};
  for (const auto& v : kVideos) {
    m.videos.push_back(data / v[0]);
    if (!Present(m.videos.back()))
      make.push_back(std::string("ffmpeg -loglevel error -y -f lavfi -i mandelbrot=size=") + v[1] +
                     ":rate=25 -f lavfi -i anoisesrc=c=pink:a=0.1 -c:v libx264 -preset veryfast -crf 23 -c:a aac "
                     "-b:a 128k -t " + v[2] + " " + Quoted(m.videos.back()));
  }
  // Music: MP3 songs, and a WAV recording, which zlib does shrink.
  for (int i = 0; i < 3; ++i) {
    m.music.push_back(data / ("song" + std::to_string(i) + ".mp3"));
    if (!Present(m.music.back()))
      make.push_back("ffmpeg -loglevel error -y -f lavfi -i anoisesrc=c=pink:a=0.2:d=" + std::to_string(150 + 20 * i) +
                     " -f lavfi -i sine=f=" + std::to_string(220 + 55 * i) + ":d=" + std::to_string(150 + 20 * i) +
                     " -filter_complex '[0][1]amix=inputs=2,aformat=channel_layouts=stereo' -c:a libmp3lame -b:a 192k " +
                     Quoted(m.music.back()));
  }
  for (int i = 0; i < 1; ++i) {
    m.music.push_back(data / ("recording" + std::to_string(i) + ".wav"));
    if (!Present(m.music.back()))
      make.push_back("ffmpeg -loglevel error -y -f lavfi -i sine=f=" + std::to_string(440 + 110 * i) +
                     ":d=8 -f lavfi -i anoisesrc=c=brown:a=0.05:d=8 -filter_complex "
                     "'[0][1]amix=inputs=2,aformat=channel_layouts=stereo' -ar 44100 -c:a pcm_s16le " +
                     Quoted(m.music.back()));
  }
  for (int i = 0; i < 2; ++i) {
    m.masks.push_back(data / ("mask" + std::to_string(i) + ".png"));
    if (!Present(m.masks.back()))
      make.push_back("convert -size 800x600 radial-gradient:white-black " + Quoted(m.masks.back()));
    m.sounds.push_back(data / ("enter" + std::to_string(i) + ".wav"));
    if (!Present(m.sounds.back()))
      make.push_back("ffmpeg -loglevel error -y -f lavfi -i sine=f=880:d=0." + std::to_string(5 + i) + " " +
                     Quoted(m.sounds.back()));
  }
  const auto start = Clock::now();
  if (!RunAll(make)) std::exit(1);
  // One call stamps every photo, as a camera would have: EXIF with a thumbnail, XMP.
  bool stamp = !make.empty();
  if (stamp) {
    const fs::path thumb = data / "thumb.jpg";
    const std::string list = (data / "photos.txt").string();
    std::FILE* f = std::fopen(list.c_str(), "w");
    for (const auto& p : m.photos) std::fprintf(f, "%s\n", p.c_str());
    std::fclose(f);
    const std::string cmd = "convert " + Quoted(m.photos[0]) + " -resize 160x120 -quality 75 " + Quoted(thumb) +
                            " && exiftool -q -overwrite_original -Make=Canon '-Model=EOS 80D' "
                            "'-DateTimeOriginal=2023:06:01 10:00:00' -ExposureTime=1/250 -FNumber=5.6 -ISO=200 "
                            "-FocalLength=35 -Artist=Someone -Copyright=Someone '-XMP:Description=A day at the sea' "
                            "-XMP:Subject=sea,boat '-ThumbnailImage<=" + thumb.string() + "' -@ '" + list + "'";
    if (std::system(cmd.c_str()) != 0) std::exit(1);
  }
  if (!make.empty())
    std::fprintf(stderr, "made %zu files in %.0f s\n", make.size(),
                 std::chrono::duration<double>(Clock::now() - start).count());
  return m;
}

gd::ProjectRecord Project(const MediaSet& m) {
  gd::ProjectPages pages = gd::ProjectPages::NewProject();
  for (const auto& p : m.photos) pages.media.push_back(p.string());
  // The videos among the photos.
  for (size_t k = 0; k < m.videos.size(); ++k)
    pages.media.insert(pages.media.begin() + static_cast<long>(30 + 50 * k), m.videos[k].string());
  pages.items.resize(pages.media.size());
  for (size_t k = 0; k < pages.items.size(); k += 15) {
    pages.items[k].imageMask = m.masks[k / 15 % m.masks.size()].string();
    pages.items[k].imageSound = m.sounds[k / 15 % m.sounds.size()].string();
  }
  for (const auto& p : m.music) pages.music.push_back(p.string());
  return gd::Gather(pages);
}

std::vector<fs::path> AllFiles(const MediaSet& m) {
  std::vector<fs::path> all;
  for (const auto* group : {&m.photos, &m.videos, &m.music, &m.masks, &m.sounds})
    all.insert(all.end(), group->begin(), group->end());
  return all;
}

// --- runs ---------------------------------------------------------------------

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// Keeps this process on CPUs 0 and 1, as taskset -c 0,1 does.
void PinToTwoCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  CPU_SET(0, &set);
  CPU_SET(1, &set);
  sched_setaffinity(0, sizeof set, &set);
}

// The child: one copy or build, its result and time on stdout.
int Child(const fs::path& scratch, const std::string& what, int threads, const fs::path& target) {
  const MediaSet m = MakeMedia(scratch);  // finds them made
  const auto start = Clock::now();
  auto written = start;
  int result = 0;
  if (what == "copy" || what == "copy-flushed") {
    fs::create_directories(target);
    for (const auto& p : AllFiles(m)) fs::copy_file(p, target / p.filename(), fs::copy_options::overwrite_existing);
    // As the build keeps what it writes: on the disk before it is done.
    if (what == "copy-flushed")
      for (const auto& p : AllFiles(m)) {
        const int fd = open((target / p.filename()).c_str(), O_RDONLY);
        if (fd < 0 || fsync(fd) != 0) result = 1;
        if (fd >= 0) close(fd);
      }
  } else {
    gd::BuildEnvironment env{scratch / "builder", scratch / "temp", scratch / "languages", nullptr, {}, threads};
    env.compressEveryMember = what == "today";
    // The last step is taken when the package is written, before it is flushed and put in place.
    gd::BuildEvents events;
    events.step = [&written] { written = Clock::now(); };
    result = gd::WritePackage(Project(m), what == "preview" ? gd::BuildKind::kPreview : gd::BuildKind::kScreensaver,
                              target, env, events);
  }
  std::printf("%d %.3f %.3f\n", result, Seconds(start), std::chrono::duration<double>(written - start).count());
  return result;
}

struct ChildRun {
  bool ok = false;
  double seconds = 0;
  double writtenSeconds = 0;  // until the package was written, before its flush to disk
  double cpuSeconds = 0;      // user and system time of all its threads
  double peakMb = 0;
};

double CpuSeconds(const rusage& u) {
  const auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return s(u.ru_utime) + s(u.ru_stime);
}

ChildRun RunChild(const fs::path& scratch, const char* what, int cores, const fs::path& target) {
  ChildRun run;
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return run;
  const std::string threadText = std::to_string(cores);
  const pid_t child = fork();
  if (child == 0) {
    if (cores == 2) PinToTwoCores();
    dup2(pipeFds[1], STDOUT_FILENO);
    execl("/proc/self/exe", "build_bench", "--child", scratch.c_str(), what, threadText.c_str(), target.c_str(),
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
  run.ok = got > 0 && std::sscanf(line, "%d %lf %lf", &result, &run.seconds, &run.writtenSeconds) == 3 && result == 0;
  run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  run.cpuSeconds = CpuSeconds(usage);
  if (!run.ok) std::fprintf(stderr, "%s failed (result %d)\n", what, result);
  return run;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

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

// How many of `files` a trial on their first 64 KiB finds worth compressing,
// how many the build's trial does, and what zlib saves on them whole.
struct TrialCount {
  int first = 0, middle = 0;
  double savedWhole = 0;  // share of all their bytes
};

TrialCount CountTrials(const std::vector<fs::path>& files) {
  TrialCount c;
  int64_t all = 0, compressed = 0;
  for (const auto& p : files) {
    const auto in = gd::InputFile::Open(p);
    std::vector<uint8_t> bytes(static_cast<size_t>(in.Size()));
    in.ReadAt(0, bytes);
    const std::span<const uint8_t> first(bytes.data(), std::min<size_t>(bytes.size(), 65536));
    c.first += gd::CompressionPays(first.size(), gd::CompressBlock(first).size());
    const gd::TrialRange range = gd::TrialRangeOf(in.Size());
    const std::span<const uint8_t> middle(bytes.data() + range.offset, range.length);
    c.middle += gd::CompressionPays(middle.size(), gd::CompressBlock(middle).size());
    all += in.Size();
    compressed += static_cast<int64_t>(gd::CompressBlock(bytes).size());
  }
  c.savedWhole = all > 0 ? 1.0 - static_cast<double>(compressed) / static_cast<double>(all) : 0;
  return c;
}

int64_t TotalSize(const std::vector<fs::path>& files) {
  int64_t n = 0;
  for (const auto& p : files) n += static_cast<int64_t>(fs::file_size(p));
  return n;
}

// Item and music members the package stores raw.
int RawMembers(const fs::path& scr) {
  const auto r = gd::PackageReader::Open(scr);
  if (!r) return -1;
  int raw = 0;
  for (const auto& e : r->Items()) raw += e.storedSize == 0;
  for (const auto& e : r->Music()) raw += e.storedSize == 0;
  return raw;
}

// One column: the times on a number of cores.
struct Column {
  int cores = 0;
  std::vector<double> copy, copyFlushed, preview, build, written, ratio, ratioWritten, ratioFlushed;
  ChildRun today, fastestBuild;
};

// A run writing `target` afresh: what an earlier run left there is deleted
// first, as the copies' folder is, outside the time taken.
ChildRun RunFresh(const fs::path& scratch, const char* what, int cores, const fs::path& target) {
  fs::remove_all(target);
  return RunChild(scratch, what, cores, target);
}

Column Measure(const fs::path& scratch, int cores) {
  Column c;
  c.cores = cores;
  const fs::path out = scratch / "out";
  const std::string suffix = std::to_string(cores) + ".scr";
  for (int round = 0; round < kRounds; ++round) {
    const ChildRun copy = RunFresh(scratch, "copy", cores, scratch / "copy");
    const ChildRun flushed = RunFresh(scratch, "copy-flushed", cores, scratch / "copy");
    const ChildRun preview = RunFresh(scratch, "preview", cores, out / ("Preview" + suffix));
    const ChildRun build = RunFresh(scratch, "build", cores, out / ("Build" + suffix));
    if (!copy.ok || !flushed.ok || !preview.ok || !build.ok) std::exit(1);
    c.copy.push_back(copy.seconds);
    c.copyFlushed.push_back(flushed.seconds);
    c.preview.push_back(preview.seconds);
    c.build.push_back(build.seconds);
    c.written.push_back(build.writtenSeconds);
    c.ratio.push_back(build.seconds / copy.seconds);
    c.ratioWritten.push_back(build.writtenSeconds / copy.seconds);
    c.ratioFlushed.push_back(build.seconds / flushed.seconds);
    if (round == 0 || build.seconds < c.fastestBuild.seconds) c.fastestBuild = build;
  }
  fs::remove_all(scratch / "copy");
  c.today = RunFresh(scratch, "today", cores, out / ("Today" + suffix));
  if (!c.today.ok) std::exit(1);
  return c;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 6 && std::string(argv[1]) == "--child") return Child(argv[2], argv[3], std::atoi(argv[4]), argv[5]);
  bool keep = false;
  fs::path scratch = fs::temp_directory_path() / "gd-build-bench";
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--keep")
      keep = true;
    else
      scratch = argv[i];
  }
  for (const char* sub : {"builder", "temp", "languages", "out"}) fs::create_directories(scratch / sub);
  gd::OutputFile stub = gd::OutputFile::Create(scratch / "builder" / "saver.bin");
  stub.Write(std::vector<uint8_t>(300000, 0x90));
  stub.Close();
  const MediaSet media = MakeMedia(scratch);
  const std::vector<fs::path> files = AllFiles(media);
  const int cores = gd::OrderedCompression::CoreCount();

  const Column two = Measure(scratch, 2);
  const Column all = Measure(scratch, cores);
  const fs::path oneScr = scratch / "out" / "One.scr";
  const ChildRun one = RunFresh(scratch, "build", 1, oneScr);
  if (!one.ok) return 1;
  const fs::path allScr = scratch / "out" / ("Build" + std::to_string(cores) + ".scr");
  const fs::path todayScr = scratch / "out" / ("Today" + std::to_string(cores) + ".scr");
  const bool identical = SameFiles(oneScr, allScr);
  const auto mb = [](double bytes) { return bytes / 1e6; };
  const double buildMb = mb(static_cast<double>(fs::file_size(allScr)));
  const double todayMb = mb(static_cast<double>(fs::file_size(todayScr)));
  const double previewMb = mb(static_cast<double>(fs::file_size(scratch / "out" / ("Preview" + std::to_string(cores) + ".scr"))));
  const int rawBuild = RawMembers(allScr), rawToday = RawMembers(todayScr);
  const TrialCount photos = CountTrials(media.photos), videos = CountTrials(media.videos),
                   music = CountTrials(media.music);
  const double photosMb = mb(static_cast<double>(TotalSize(media.photos)));
  const double videosMb = mb(static_cast<double>(TotalSize(media.videos)));
  const double musicMb = mb(static_cast<double>(TotalSize(media.music)));
  if (!keep) fs::remove_all(scratch);

  std::printf("| figure | 2 cores | %d cores | target |\n|---|---|---|---|\n", cores);
  const auto row = [&](const char* name, const std::vector<double>& a, const std::vector<double>& b, const char* target) {
    std::printf("| %s, median of %d | %.2f s | %.2f s | %s |\n", name, kRounds, Median(a), Median(b), target);
  };
  row("copying the files", two.copy, all.copy, "");
  row("copying them and flushing them to disk, as a build does", two.copyFlushed, all.copyFlushed, "");
  row("Preview build (members raw)", two.preview, all.preview, "");
  row("real build (compressed where it pays)", two.build, all.build, "");
  row("real build until written, before its flush to disk", two.written, all.written, "");
  std::printf("| real build / copy, pair by pair: median | %.2f | %.2f | <= 1.50 on 2 cores |\n", Median(two.ratio),
              Median(all.ratio));
  std::printf("| real build until written / copy, pair by pair: median | %.2f | %.2f | |\n", Median(two.ratioWritten),
              Median(all.ratioWritten));
  std::printf("| real build / flushed copy, pair by pair: median | %.2f | %.2f | |\n", Median(two.ratioFlushed),
              Median(all.ratioFlushed));
  std::printf("| today's build (every member compressed) | %.2f s | %.2f s | |\n", two.today.seconds,
              all.today.seconds);
  std::printf("| today's build / real build | %.2f | %.2f | |\n", two.today.seconds / Median(two.build),
              all.today.seconds / Median(all.build));
  std::printf("| real build, fastest run: CPU, peak memory | %.2f s, %.0f MB | %.2f s, %.0f MB | |\n",
              two.fastestBuild.cpuSeconds, two.fastestBuild.peakMb, all.fastestBuild.cpuSeconds,
              all.fastestBuild.peakMb);
  std::printf("| today's build: CPU, peak memory | %.2f s, %.0f MB | %.2f s, %.0f MB | |\n", two.today.cpuSeconds,
              two.today.peakMb, all.today.cpuSeconds, all.today.peakMb);
  std::printf("\n| figure | value | target |\n|---|---|---|\n");
  std::printf("| project | %zu photos (%.0f MB), %zu videos (%.0f MB), %zu music files (%.0f MB), %zu masks, %zu sounds | about 1 GB |\n",
              media.photos.size(), photosMb, media.videos.size(), videosMb, media.music.size(), musicMb,
              media.masks.size(), media.sounds.size());
  std::printf("| package: real build / today's build | %.1f MB / %.1f MB = %.4f | <= 1.0100 |\n", buildMb, todayMb,
              buildMb / todayMb);
  std::printf("| package: Preview build (all raw) | %.1f MB | |\n", previewMb);
  std::printf("| items and music stored raw: real build / today's | %d / %d of %zu | |\n", rawBuild, rawToday,
              files.size() - media.masks.size() - media.sounds.size());
  const auto trials = [](const char* what, const TrialCount& t, size_t n) {
    std::printf("| %s: worth compressing by their first 64 KiB / by the build's trial; zlib saves on them whole | %d / %d of %zu; %.2f%% | |\n",
                what, t.first, t.middle, n, 100.0 * t.savedWhole);
  };
  trials("photos", photos, media.photos.size());
  trials("videos", videos, media.videos.size());
  trials("music", music, media.music.size());
  std::printf("| 1-thread and %d-thread packages | %s | identical |\n", cores, identical ? "identical" : "DIFFERENT");
  std::printf("| machine load at the end (1-minute average) | %.2f | |\n", LoadAverage());
  return identical ? 0 : 1;
}
