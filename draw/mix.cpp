/*
 * Mixes 32-bit pictures by a weight from 0 to 255. MixOver blends a clipped part of one picture
 * using each pixel's own alpha, while MixOpaque and FadeFromBlack treat the upper picture as
 * opaque and run whole pictures through MixPixels. Those two leave the target untouched when the
 * sizes differ.
 */
#include "draw/mix.h"

#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gd {
namespace {

bool SameSize(const Bitmap32& a, const Bitmap32& b) {
  return a.Width() == b.Width() && a.Height() == b.Height();
}

constexpr Pixel32 kOpaque = 0xFF000000u;

// out[i] = MixPixel(over[i] | kOpaque, under[i], v) for n pixels; `under` null
// stands for transparent black.
void MixPixels(Pixel32* out, const Pixel32* over, const Pixel32* under, size_t n, uint32_t v) {
  // Shared by both loops: the SSE2 loop takes groups of four and the scalar loop finishes from
  // there, so n = 10 leaves 2 pixels to it.
  size_t i = 0;
#if defined(__SSE2__)
  // Four pixels at a time in 16-bit lanes, with the same rounding as Div255.
  const __m128i zero = _mm_setzero_si128();
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(kOpaque));
  const __m128i a = _mm_set1_epi16(static_cast<short>(v));
  const __m128i na = _mm_set1_epi16(static_cast<short>(255 - v));
  const __m128i half = _mm_set1_epi16(128);
  // The weights add up to 255, so a lane reaches at most 255 * 255 + 128 = 65153, and 65407 after
  // the second addition, which still fits 16 unsigned bits.
  auto mix = [&](__m128i o, __m128i u) {
    __m128i x = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(o, a), _mm_mullo_epi16(u, na)), half);
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
  };
  for (; i + 4 <= n; i += 4) {
    const __m128i o = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(over + i)), opaque);
    const __m128i u = under ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(under + i)) : zero;
    const __m128i lo = mix(_mm_unpacklo_epi8(o, zero), _mm_unpacklo_epi8(u, zero));
    const __m128i hi = mix(_mm_unpackhi_epi8(o, zero), _mm_unpackhi_epi8(u, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
  }
#endif
  for (; i < n; ++i) out[i] = MixPixel(over[i] | kOpaque, under ? under[i] : 0, v);
}

}  // namespace

void MixOver(Bitmap32& dst, int x, int y, const Bitmap32& src, const Rect& from, uint8_t master) {
  const Rect s = from.Intersect(src.Bounds());
  // Taken from the unclipped `from`, so cutting the source does not shift the rest: with from.left
  // = -3 and x = 10, source column 0 lands on column 13.
  const int dx = x - from.left;
  const int dy = y - from.top;
  const Rect d = s.Offset(dx, dy).Intersect(dst.Bounds());
  if (d.IsEmpty()) return;
  for (int row = d.top; row < d.bottom; ++row) {
    Pixel32* out = dst.Row(row);
    const Pixel32* in = src.Row(row - dy);
    for (int col = d.left; col < d.right; ++col) {
      const Pixel32 sp = in[col - dx];
      // Pixel alpha and master multiply into one weight: 128 and 128 give 64.
      const uint32_t a = Div255(PixelAlpha(sp) * uint32_t{master});
      out[col] = MixPixel(sp, out[col], a);
    }
  }
}

void MixOpaque(Bitmap32& dst, const Bitmap32& under, const Bitmap32& over, uint8_t v) {
  if (!SameSize(dst, under) || !SameSize(dst, over)) return;
  MixPixels(dst.Pixels().data(), over.Pixels().data(), under.Pixels().data(), dst.Pixels().size(), v);
}

// Alpha fades along with the colours: at v = 128 opaque white becomes 128 in all four channels,
// and only v = 255 gives an opaque result.
void FadeFromBlack(Bitmap32& dst, const Bitmap32& src, uint8_t v) {
  if (!SameSize(dst, src)) return;
  MixPixels(dst.Pixels().data(), src.Pixels().data(), nullptr, dst.Pixels().size(), v);
}

}  // namespace gd
