// Costs of the drawing paths that run once per screen: the background gradient in
// each style at 1920 x 1080, scaling of a large photo into the screen, and nearest
// scaling at 3840 x 2160.
// Single-threaded. Run: build/native/draw/bench/draw_bench
#include <benchmark/benchmark.h>

#include <cstdint>

#include "draw/bitmap32.h"
#include "draw/gradient.h"
#include "draw/region.h"

namespace gd {
namespace {

constexpr int kScreenW = 1920;
constexpr int kScreenH = 1080;

void BM_Gradient(benchmark::State& state) {
  const int style = static_cast<int>(state.range(0));
  Bitmap32 canvas(kScreenW, kScreenH);
  for (auto _ : state) {
    DrawGradient(canvas, style, RgbColor(20, 40, 200), RgbColor(250, 230, 10), canvas.Bounds());
    benchmark::DoNotOptimize(canvas.Pixels().data());
  }
  state.SetLabel("style " + std::to_string(style));
}
BENCHMARK(BM_Gradient)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(5)->Arg(10)->Arg(12)->Unit(benchmark::kMillisecond);

// A 6000 x 4000 picture with some structure, so no path is unrealistically cheap.
const Bitmap32& Photo() {
  static const Bitmap32 photo = [] {
    Bitmap32 b(6000, 4000);
    uint32_t seed = 12345;
    for (int y = 0; y < b.Height(); ++y) {
      Pixel32* row = b.Row(y);
      for (int x = 0; x < b.Width(); ++x) {
        seed = seed * 1664525u + 1013904223u;
        row[x] = MakePixel(static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(seed >> 24));
      }
    }
    return b;
  }();
  return photo;
}

void ScalePhoto(benchmark::State& state, ScaleFilter filter, DrawMode mode) {
  Bitmap32 photo = Photo();
  photo.SetFilter(filter);
  photo.SetMode(mode);
  Bitmap32 screen(kScreenW, kScreenH);
  for (auto _ : state) {
    screen.DrawScaled(screen.Bounds(), photo);
    benchmark::DoNotOptimize(screen.Pixels().data());
  }
}

void BM_ScaleBilinear6000x4000To1080p(benchmark::State& state) {
  ScalePhoto(state, ScaleFilter::kLinear, DrawMode::kOpaque);
}
BENCHMARK(BM_ScaleBilinear6000x4000To1080p)->Unit(benchmark::kMillisecond);

void BM_ScaleBilinearBlend6000x4000To1080p(benchmark::State& state) {
  ScalePhoto(state, ScaleFilter::kLinear, DrawMode::kBlend);
}
BENCHMARK(BM_ScaleBilinearBlend6000x4000To1080p)->Unit(benchmark::kMillisecond);

void BM_ScaleNearest6000x4000To1080p(benchmark::State& state) {
  ScalePhoto(state, ScaleFilter::kNearest, DrawMode::kOpaque);
}
BENCHMARK(BM_ScaleNearest6000x4000To1080p)->Unit(benchmark::kMillisecond);

// 4K frames: a 1080p picture doubled onto 2160p (rows repeat), and a 2160p
// picture stretched in width only, as the zoom doors draw it (every row gathered).
void BM_ScaleNearest1080pTo2160p(benchmark::State& state) {
  Bitmap32 picture(kScreenW, kScreenH);
  uint32_t seed = 7;
  for (Pixel32& p : picture.Pixels()) p = seed = seed * 1664525u + 1013904223u;
  Bitmap32 screen(2 * kScreenW, 2 * kScreenH);
  for (auto _ : state) {
    screen.DrawScaled(screen.Bounds(), picture);
    benchmark::DoNotOptimize(screen.Pixels().data());
  }
}
BENCHMARK(BM_ScaleNearest1080pTo2160p)->Unit(benchmark::kMillisecond);

void BM_ScaleNearestWidthOnly2160p(benchmark::State& state) {
  Bitmap32 picture(2 * kScreenW, 2 * kScreenH, MakePixel(9, 8, 7));
  Bitmap32 screen(2 * kScreenW, 2 * kScreenH);
  for (auto _ : state) {
    screen.DrawScaled({0, 0, 3 * kScreenW / 2, 2 * kScreenH}, picture, {0, 0, kScreenW, 2 * kScreenH});
    benchmark::DoNotOptimize(screen.Pixels().data());
  }
}
BENCHMARK(BM_ScaleNearestWidthOnly2160p)->Unit(benchmark::kMillisecond);

// One crossfade frame: a whole screen blended at half opacity.
void BM_BlendScreen(benchmark::State& state) {
  Bitmap32 over(kScreenW, kScreenH, MakePixel(200, 100, 50));
  over.SetMode(DrawMode::kBlend);
  over.SetMasterAlpha(128);
  Bitmap32 screen(kScreenW, kScreenH, MakePixel(10, 20, 30));
  for (auto _ : state) {
    screen.Draw(0, 0, over);
    benchmark::DoNotOptimize(screen.Pixels().data());
  }
}
BENCHMARK(BM_BlendScreen)->Unit(benchmark::kMillisecond);

// One frame of an ellipse reveal: a rounded rectangle clipped to the screen, and
// the new picture copied through it.
void BM_EllipseFrame(benchmark::State& state) {
  const Bitmap32 next(kScreenW, kScreenH, MakePixel(1, 2, 3));
  Bitmap32 work(kScreenW, kScreenH);
  const Region screen = Region::FromRect({0, 0, kScreenW, kScreenH});
  for (auto _ : state) {
    const Region r = Region::RoundRect({-200, -100, 1800, 1000}, kScreenW, kScreenH).Intersect(screen);
    CopyThroughRegion(work, next, r);
    benchmark::DoNotOptimize(work.Pixels().data());
  }
}
BENCHMARK(BM_EllipseFrame)->Unit(benchmark::kMillisecond);

// Four triangles from the centre to the edges, united (a propeller frame).
void BM_FourTrianglesUnion(benchmark::State& state) {
  const Point c{kScreenW / 2, kScreenH / 2};
  for (auto _ : state) {
    const Point a[] = {{0, 0}, c, {700, 0}};
    const Point b[] = {{0, kScreenH}, c, {0, 300}};
    const Point d[] = {{kScreenW, kScreenH}, c, {1220, kScreenH}};
    const Point e[] = {{kScreenW, 0}, c, {kScreenW, 780}};
    Region r = Region::Polygon(a, FillRule::kWinding);
    r = r.Union(Region::Polygon(b, FillRule::kWinding));
    r = r.Union(Region::Polygon(d, FillRule::kWinding));
    r = r.Union(Region::Polygon(e, FillRule::kWinding));
    benchmark::DoNotOptimize(r.Bands().data());
  }
}
BENCHMARK(BM_FourTrianglesUnion)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gd

BENCHMARK_MAIN();
