// Every effect, locked frame by frame: each run of an effect at a picture size and a
// step count folds the whole target after every paint into one checksum, kept in
// frame_checksums.inc. Any change to any pixel of any frame, to the order of the
// paints or to the frame count of any effect shows up here, naming the run. The
// header of the table says how to rewrite it after a deliberate change.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

#include "trans/effect_catalogue.h"
#include "trans/tests/test_pictures.h"

namespace gd {
namespace {

struct PictureSize {
  int width, height;
};

// Neither side is a multiple of either step count, so every family meets
// remainders in its divisions; the sizes stay small enough to play all runs quickly.
constexpr PictureSize kSizes[] = {{70, 46}, {121, 67}};
constexpr int kStepCounts[] = {12, 32};
constexpr size_t kRunsPerEffect = std::size(kSizes) * std::size(kStepCounts);

// The random reveals shuffle their bands and cells with the worker's generator,
// seeded from the clock; the test seeds it through the worker's Random() so their
// frames repeat.
constexpr uint32_t kRandomSeed = 1;

struct EffectChecksums {
  // Size-major: kSizes[i] at kStepCounts[j] is runs[i * std::size(kStepCounts) + j].
  uint64_t runs[kRunsPerEffect];
};

const EffectChecksums kExpected[] = {
#include "trans/tests/frame_checksums.inc"
};
static_assert(std::size(kExpected) == kEffectCount, "one row per effect");

// 64-bit FNV-1a taking a whole 32-bit value per round rather than a byte: four times
// fewer multiplications over the many canvases of a run. Each round is a bijection of
// the state, so any single changed value still changes the sum.
class Fnv1a {
 public:
  void Add(uint32_t value) {
    hash_ ^= value;
    hash_ *= kPrime;
  }
  void Add(const Bitmap32& picture) {
    for (Pixel32 p : picture.Pixels()) Add(p);
  }
  uint64_t Value() const { return hash_; }

 private:
  static constexpr uint64_t kPrime = 0x100000001B3ull;
  uint64_t hash_ = 0xCBF29CE484222325ull;
};

// Every channel, alpha included, follows the position, and the two pictures differ
// in every channel at almost every pixel: blends and fades between them cannot hide.
// Below 128 x 86 no two pixels of one picture are alike.
Bitmap32 Pattern(int w, int h, bool fresh) {
  Bitmap32 p(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const auto byte = [](int v) { return static_cast<uint8_t>(v & 0xFF); };
      p.Set(x, y, fresh ? MakePixel(byte(255 - 3 * y), byte(255 - 2 * x), byte(5 * (x + y)),
                                    byte(11 * x + 5 * y + 128))
                        : MakePixel(byte(x), byte(y), byte(x * y), byte(7 * x + 13 * y)));
    }
  }
  return p;
}

// Plays one whole transition, final copy included, and folds the frame number and
// the whole target after each paint, then the paint and frame counts.
uint64_t RunChecksum(int effect, const PictureSize& size, int steps, uint32_t seed = kRandomSeed) {
  testing::FlagGuard no_stop(StopTransition, false), no_skip(SkipTransition, false),
      final_frame(NoFinalFrame, false);
  testing::Replay r(effect, steps, Pattern(size.width, size.height, false),
                    Pattern(size.width, size.height, true));
  r.worker->Random().seed(seed);
  Fnv1a sum;
  uint32_t paints = 0;
  r.canvas.SetPaintHook([&](const testing::RecordedPaint& paint) {
    sum.Add(static_cast<uint32_t>(paint.frame));
    sum.Add(r.canvas.Pixels());
    ++paints;
  });
  r.worker->Execute();
  sum.Add(paints);
  sum.Add(static_cast<uint32_t>(r.worker->FrameCount()));
  return sum.Value();
}

// As the table writes them, so a failure can be found in it.
std::string Hex(uint64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%016llXu", static_cast<unsigned long long>(value));
  return text;
}

std::string RunName(int effect, const PictureSize& size, int steps) {
  return "effect " + std::to_string(effect) + " \"" + std::string(Effect(effect).name) + "\" at " +
         std::to_string(size.width) + "x" + std::to_string(size.height) + ", " +
         std::to_string(steps) + " steps";
}

// The whole table file, header included, on standard error (standard output carries
// the test runner's own lines).
void PrintTable(const EffectChecksums (&table)[kEffectCount]) {
  std::string columns;
  for (const PictureSize& size : kSizes) {
    for (int steps : kStepCounts) {
      if (!columns.empty()) columns += ", ";
      columns += std::to_string(size.width) + "x" + std::to_string(size.height) + " at " +
                 std::to_string(steps) + " steps";
    }
  }
  std::fprintf(stderr,
               "// Frame checksums of every effect, one row per effect in list order; columns:\n"
               "// %s.\n"
               "// Written by frame_checksum_test.cpp. After a deliberate change to an effect, "
               "regenerate it with\n"
               "//   GD_PRINT_FRAME_CHECKSUMS=1 build/native/trans/tests/trans_tests "
               "--gtest_filter='FrameChecksums.*' 2> trans/tests/frame_checksums.inc\n"
               "// (from the source root, after building the native tree).\n",
               columns.c_str());
  for (int effect = 1; effect <= kEffectCount; ++effect) {
    std::fprintf(stderr, "{{");
    for (size_t k = 0; k < kRunsPerEffect; ++k) {
      std::fprintf(stderr, "%s%s", k ? ", " : "", Hex(table[effect - 1].runs[k]).c_str());
    }
    const std::string_view name = Effect(effect).name;
    std::fprintf(stderr, "}},  // %d %.*s\n", effect, static_cast<int>(name.size()), name.data());
  }
}

bool PrintRequested() {
  const char* print = std::getenv("GD_PRINT_FRAME_CHECKSUMS");
  return print != nullptr && std::string_view(print) == "1";
}

TEST(FrameChecksums, EveryFrameOfEveryEffectIsUnchanged) {
  EffectChecksums actual[kEffectCount] = {};
  for (int effect = 1; effect <= kEffectCount; ++effect) {
    size_t k = 0;
    for (const PictureSize& size : kSizes) {
      for (int steps : kStepCounts) {
        actual[effect - 1].runs[k] = RunChecksum(effect, size, steps);
        ++k;
      }
    }
  }
  if (PrintRequested()) {
    PrintTable(actual);
    GTEST_SKIP() << "table printed instead of compared";
  }
  for (int effect = 1; effect <= kEffectCount; ++effect) {
    size_t k = 0;
    for (const PictureSize& size : kSizes) {
      for (int steps : kStepCounts) {
        EXPECT_EQ(Hex(actual[effect - 1].runs[k]), Hex(kExpected[effect - 1].runs[k]))
            << RunName(effect, size, steps) << " paints other frames";
        ++k;
      }
    }
  }
}

// The table locks the random reveals only if their frames follow the seed alone.
TEST(FrameChecksums, RandomRevealsFollowTheSeedAlone) {
  const PictureSize size = kSizes[1];
  const int steps = kStepCounts[1];
  int random_effects = 0;
  for (int effect = 1; effect <= kEffectCount; ++effect) {
    if (Effect(effect).family != EffectFamily::kRandomRegions) continue;
    ++random_effects;
    const uint64_t seeded = RunChecksum(effect, size, steps, kRandomSeed);
    EXPECT_EQ(RunChecksum(effect, size, steps, kRandomSeed), seeded) << RunName(effect, size, steps);
    EXPECT_NE(RunChecksum(effect, size, steps, kRandomSeed + 1), seeded) << RunName(effect, size, steps);
  }
  EXPECT_EQ(random_effects, 5);
}

}  // namespace
}  // namespace gd
