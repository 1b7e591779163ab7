// Times composing one slideshow item from a picture file onto a full-screen
// picture, as a step does: open, place, decode (reduced when the picture is
// larger than its place), adjust, draw. Prints figures; asserts nothing.
//
//   compose_bench.exe <picture> [width height runs]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <vector>

#include "draw/adjust.h"
#include "media/picture_decoder.h"
#include "draw/item_draw.h"
#include "draw/item_rect.h"

namespace {

double NowMs() {
  LARGE_INTEGER t, f;
  QueryPerformanceCounter(&t);
  QueryPerformanceFrequency(&f);
  return 1000.0 * static_cast<double>(t.QuadPart) / static_cast<double>(f.QuadPart);
}

// One composition; `reduced` decodes only as large as the picture is shown.
double ComposeOnce(const std::wstring& path, const gd::Bitmap32& background, bool reduced) {
  const double start = NowMs();
  gd::Bitmap32 composed = background;
  const auto picture = gd::PictureFile::Open(path);
  if (!picture) return -1;
  const double opened = NowMs();
  const gd::Rect rect = gd::PictureRectFor(0, composed.Width(), composed.Height(), picture->Width(),
                                           picture->Height(), [](int) { return 0; }, gd::kSlideshowItemRules);
  gd::Bitmap32 item;
  if (!picture->Decode(item, reduced ? rect.Width() : 0, reduced ? rect.Height() : 0)) return -1;
  const double decoded = NowMs();
  gd::AdjustImage(item, 0);
  gd::DrawItem(composed, item, nullptr, rect, false);
  const double end = NowMs();
  std::printf("  open %.1f ms, decode %.1f ms, draw %.1f ms\n", opened - start, decoded - opened, end - decoded);
  return end - start;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::printf("usage: compose_bench <picture> [width height runs]\n");
    return 2;
  }
  const int width = argc > 3 ? _wtoi(argv[2]) : 1920;
  const int height = argc > 3 ? _wtoi(argv[3]) : 1080;
  const int runs = argc > 4 ? _wtoi(argv[4]) : 5;
  gd::win::ComScope com;
  gd::Bitmap32 background(width, height, gd::MakePixel(0, 0, 64));
  for (bool reduced : {true, false}) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) times.push_back(ComposeOnce(argv[1], background, reduced));
    std::sort(times.begin(), times.end());
    std::printf("compose onto %dx%d, %s decode: median %.1f ms, best %.1f ms (%d runs)\n", width, height,
                reduced ? "reduced" : "full-size", times[times.size() / 2], times.front(), runs);
  }
  return 0;
}
