// The frame converter on a 1080p frame: the fast path, the per-pixel
// reference, and the fast path followed by the bilinear scaling to a smaller
// screen that a full-screen video on a 1024 x 768 display needs.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "media/yuv_to_bgra.h"

namespace gd {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// The image refers to the memory of `bytes`, so the two must stay together. Moving a Frame keeps
// that memory; the image in a copy would still refer to the original's.
struct Frame {
  std::vector<uint8_t> bytes;
  YuvImage image;
};

Frame MakeFrame(YuvFormat format) {
  Frame f;
  // YUY2 takes 2 bytes a pixel, 4,147,200 in all; NV12 and I420 take one and a half, 3,110,400.
  const size_t length = format == YuvFormat::kYUY2 ? size_t{kWidth} * kHeight * 2 : size_t{kWidth} * kHeight * 3 / 2;
  f.bytes.resize(length);
  // The fixed seed gives each run the same pixels, so that timings can be compared.
  std::mt19937 random(7);
  for (uint8_t& b : f.bytes) b = static_cast<uint8_t>(random());
  f.image = *LayoutYuvFrame(format, kWidth, kHeight, f.bytes.data(), f.bytes.size());
  return f;
}

void BM_Convert(benchmark::State& state) {
  // Made before the loop, so filling the frame is not timed.
  const Frame f = MakeFrame(static_cast<YuvFormat>(state.range(0)));
  Bitmap32 out;
  for (auto _ : state) {
    ConvertYuv(f.image, YuvMatrix::kBt709, out);
    benchmark::DoNotOptimize(out.Pixels().data());
  }
  // An item is a pixel, so the reported rate is in pixels per second.
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
// The format travels as a number, which BM_Convert casts back.
BENCHMARK(BM_Convert)->Arg(static_cast<int>(YuvFormat::kNV12))->Arg(static_cast<int>(YuvFormat::kI420))
    ->Arg(static_cast<int>(YuvFormat::kYUY2))->Unit(benchmark::kMillisecond);

void BM_Reference(benchmark::State& state) {
  const Frame f = MakeFrame(YuvFormat::kI420);
  Bitmap32 out;
  for (auto _ : state) {
    ConvertYuvReference(f.image, YuvMatrix::kBt709, out);
    benchmark::DoNotOptimize(out.Pixels().data());
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_Reference)->Unit(benchmark::kMillisecond);

// 1024 x 576 keeps the shape of the frame: 1024 * 1080 / 1920 = 576. Both the conversion and the
// scaling are timed.
void BM_ConvertAndScaleTo1024x576(benchmark::State& state) {
  const Frame f = MakeFrame(YuvFormat::kI420);
  Bitmap32 natural, shown(1024, 576);
  for (auto _ : state) {
    ConvertYuv(f.image, YuvMatrix::kBt709, natural);
    natural.SetFilter(ScaleFilter::kLinear);
    shown.DrawScaled(shown.Bounds(), natural);
    benchmark::DoNotOptimize(shown.Pixels().data());
  }
}
BENCHMARK(BM_ConvertAndScaleTo1024x576)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gd

BENCHMARK_MAIN();
