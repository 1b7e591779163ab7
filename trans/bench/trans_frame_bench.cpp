// Mean cost of one frame of every animated effect into a memory canvas, on one
// core and without frame delay: the painting time the frame delay must cover, by
// the wall clock (ms_per_frame) and by the thread's own CPU time (cpu_ms_per_frame).
//   trans_frame_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <map>
#include <string>

#include "trans/effect_catalogue.h"
#include "trans/memory_canvas.h"
#include "trans/trans_thread.h"

namespace gd {
namespace {

constexpr int kSteps = 64;

struct Pictures {
  Bitmap32 old_picture, new_picture;
};

const Pictures& PicturesOf(int w, int h) {
  static std::map<std::pair<int, int>, Pictures> cache;
  auto [it, added] = cache.try_emplace({w, h});
  if (added) {
    it->second.old_picture.SetSize(w, h);
    it->second.new_picture.SetSize(w, h);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        it->second.old_picture.Set(x, y, MakePixel(x & 255, y & 255, 40));
        it->second.new_picture.Set(x, y, MakePixel(200, x & 255, y & 255));
      }
    }
  }
  return it->second;
}

// The effects paint on the calling thread (the dispatcher runs paints inline).
double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

void FrameCost(benchmark::State& state, int effect, int w, int h) {
  const Pictures& p = PicturesOf(w, h);
  Bitmap32 target;
  InlineDispatcher sync;
  int64_t frames = 0;
  double seconds = 0, cpuSeconds = 0;
  for (auto _ : state) {
    target = p.old_picture;
    MemoryCanvas canvas(target);
    TransitionThread worker(effect, 0, kSteps, p.new_picture, canvas, sync);
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuSeconds();
    worker.PlayEffect();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    cpuSeconds += ThreadCpuSeconds() - cpuStart;
    state.SetIterationTime(took.count());
    seconds += took.count();
    frames += worker.FrameCount();
  }
  state.counters["frames"] = static_cast<double>(frames) / state.iterations();
  state.counters["ms_per_frame"] = frames ? 1000.0 * seconds / frames : 0.0;
  // On a shared machine the wall clock also counts other programs' turns.
  state.counters["cpu_ms_per_frame"] = frames ? 1000.0 * cpuSeconds / frames : 0.0;
}

void RegisterAll() {
  const std::pair<int, int> sizes[] = {{1920, 1080}, {3840, 2160}};
  for (auto [w, h] : sizes) {
    for (int effect = 1; effect <= kEffectCount; ++effect) {
        const std::string name = std::to_string(effect) + " " + std::string(Effect(effect).name) + "/" +
                               std::to_string(w) + "x" + std::to_string(h);
      benchmark::RegisterBenchmark(name.c_str(), FrameCost, effect, w, h)
          ->UseManualTime()
          ->Iterations(3)
          ->Unit(benchmark::kMillisecond);
    }
  }
}

}  // namespace
}  // namespace gd

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  gd::RegisterAll();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
