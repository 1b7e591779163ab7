#include "media/yuv_to_bgra.h"

#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gd {

namespace {

// R = 1.164 (Y - 16) + a (V - 128); G = 1.164 (Y - 16) - b (U - 128) - c (V - 128);
// B = 1.164 (Y - 16) + d (U - 128); every factor times 256, rounded.
struct Coefficients {
  int y, rv, gu, gv, bu;
};
constexpr Coefficients kBt601{298, 409, 100, 208, 516};
constexpr Coefficients kBt709{298, 459, 55, 136, 541};

constexpr const Coefficients& CoefficientsOf(YuvMatrix m) { return m == YuvMatrix::kBt709 ? kBt709 : kBt601; }

constexpr uint8_t Clamp8(int v) { return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); }

// Per matrix: the luma term with its rounding, and the four chroma terms, for
// every byte value. The sums shift right by 8 (an arithmetic shift) and clamp.
struct Tables {
  std::array<int, 256> y, rv, gu, gv, bu;
};

constexpr Tables MakeTables(const Coefficients& c) {
  Tables t{};
  for (int i = 0; i < 256; ++i) {
    t.y[i] = c.y * (i - 16) + 128;
    t.rv[i] = c.rv * (i - 128);
    t.gu[i] = -c.gu * (i - 128);
    t.gv[i] = -c.gv * (i - 128);
    t.bu[i] = c.bu * (i - 128);
  }
  return t;
}

constexpr Tables kTables601 = MakeTables(kBt601);
constexpr Tables kTables709 = MakeTables(kBt709);

// The red-, green- and blue-ward chroma terms of one chroma sample.
struct Chroma {
  int r, g, b;
};

inline Chroma ChromaOf(const Tables& t, uint8_t u, uint8_t v) { return {t.rv[v], t.gu[u] + t.gv[v], t.bu[u]}; }

inline Pixel32 Combine(const Tables& t, uint8_t y, const Chroma& c) {
  const int luma = t.y[y];
  return MakePixel(Clamp8((luma + c.r) >> 8), Clamp8((luma + c.g) >> 8), Clamp8((luma + c.b) >> 8));
}

// One row of pixels from a luma row and a row of chroma samples, `step` bytes
// apart (1 for I420's planes, 2 for NV12's interleaved one, 4 for YUY2).
inline void ConvertRow(const Tables& t, const uint8_t* y, int yStep, const uint8_t* u, const uint8_t* v, int uvStep,
                       int width, Pixel32* out) {
  int x = 0;
  for (; x + 1 < width; x += 2) {
    const Chroma c = ChromaOf(t, *u, *v);
    out[x] = Combine(t, y[0], c);
    out[x + 1] = Combine(t, y[yStep], c);
    y += 2 * yStep;
    u += uvStep;
    v += uvStep;
  }
  if (x < width) out[x] = Combine(t, y[0], ChromaOf(t, *u, *v));
}

#if defined(__SSE2__)
// Eight pixels at a time by the same fixed-point sums in 32-bit lanes: each
// multiply-add gives a coefficient times a sample plus another, and the packs
// saturate exactly as Clamp8 clamps. `y16` holds eight luma samples, `uv16` the
// four chroma pairs (U, V, U, V, ...) the eight pixels share, all as 16-bit lanes.
inline void Convert8(const Coefficients& c, __m128i y16, __m128i uv16, Pixel32* out) {
  const __m128i lumaFactors = _mm_set1_epi32((128 << 16) | c.y);
  const __m128i redFactors = _mm_set1_epi32(static_cast<int>(static_cast<uint32_t>(c.rv) << 16));
  const __m128i greenFactors =
      _mm_set1_epi32(static_cast<int>((static_cast<uint32_t>(-c.gv) << 16) | static_cast<uint16_t>(-c.gu)));
  const __m128i blueFactors = _mm_set1_epi32(c.bu);
  y16 = _mm_sub_epi16(y16, _mm_set1_epi16(16));
  uv16 = _mm_sub_epi16(uv16, _mm_set1_epi16(128));
  const __m128i ones = _mm_set1_epi16(1);
  __m128i channel[3][2];
  for (int half = 0; half < 2; ++half) {
    const __m128i luma =
        _mm_madd_epi16(half == 0 ? _mm_unpacklo_epi16(y16, ones) : _mm_unpackhi_epi16(y16, ones), lumaFactors);
    const __m128i chroma = half == 0 ? _mm_unpacklo_epi32(uv16, uv16) : _mm_unpackhi_epi32(uv16, uv16);
    channel[0][half] = _mm_srai_epi32(_mm_add_epi32(luma, _mm_madd_epi16(chroma, redFactors)), 8);
    channel[1][half] = _mm_srai_epi32(_mm_add_epi32(luma, _mm_madd_epi16(chroma, greenFactors)), 8);
    channel[2][half] = _mm_srai_epi32(_mm_add_epi32(luma, _mm_madd_epi16(chroma, blueFactors)), 8);
  }
  const __m128i zero = _mm_setzero_si128();
  const __m128i r8 = _mm_packus_epi16(_mm_packs_epi32(channel[0][0], channel[0][1]), zero);
  const __m128i g8 = _mm_packus_epi16(_mm_packs_epi32(channel[1][0], channel[1][1]), zero);
  const __m128i b8 = _mm_packus_epi16(_mm_packs_epi32(channel[2][0], channel[2][1]), zero);
  const __m128i bg = _mm_unpacklo_epi8(b8, g8);
  const __m128i ra = _mm_unpacklo_epi8(r8, _mm_set1_epi8(static_cast<char>(0xFF)));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi16(bg, ra));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4), _mm_unpackhi_epi16(bg, ra));
}

inline __m128i Load8(const uint8_t* p) {
  return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), _mm_setzero_si128());
}

inline __m128i Load4(const uint8_t* p) {
  uint32_t bits;
  __builtin_memcpy(&bits, p, 4);
  return _mm_cvtsi32_si128(static_cast<int>(bits));
}

// The pixels of a row the vector path leaves, then the rest by the tables.
int ConvertRowFast(const Coefficients& c, YuvFormat format, const uint8_t* y, const uint8_t* u, const uint8_t* v,
                   int width, Pixel32* out) {
  int x = 0;
  switch (format) {
    case YuvFormat::kI420:
      for (; x + 8 <= width; x += 8) {
        const __m128i uv = _mm_unpacklo_epi8(_mm_unpacklo_epi8(Load4(u + x / 2), Load4(v + x / 2)), _mm_setzero_si128());
        Convert8(c, Load8(y + x), uv, out + x);
      }
      break;
    case YuvFormat::kNV12:
      for (; x + 8 <= width; x += 8) Convert8(c, Load8(y + x), Load8(u + x), out + x);
      break;
    case YuvFormat::kYUY2:
      for (; x + 8 <= width; x += 8) {
        const __m128i packed = _mm_loadu_si128(reinterpret_cast<const __m128i*>(y + 2 * x));
        Convert8(c, _mm_and_si128(packed, _mm_set1_epi16(0xFF)), _mm_srli_epi16(packed, 8), out + x);
      }
      break;
  }
  return x;
}
#endif

// The three samples of pixel (x, y).
void SamplesAt(const YuvImage& im, int x, int row, uint8_t& y, uint8_t& u, uint8_t& v) {
  switch (im.format) {
    case YuvFormat::kNV12: {
      y = im.y[static_cast<size_t>(row) * im.yStride + x];
      const uint8_t* uv = im.u + static_cast<size_t>(row / 2) * im.uvStride + (x / 2) * 2;
      u = uv[0];
      v = uv[1];
      return;
    }
    case YuvFormat::kI420:
      y = im.y[static_cast<size_t>(row) * im.yStride + x];
      u = im.u[static_cast<size_t>(row / 2) * im.uvStride + x / 2];
      v = im.v[static_cast<size_t>(row / 2) * im.uvStride + x / 2];
      return;
    case YuvFormat::kYUY2: {
      const uint8_t* pair = im.y + static_cast<size_t>(row) * im.yStride + (x / 2) * 4;
      y = pair[(x % 2) * 2];
      u = pair[1];
      v = pair[3];
      return;
    }
  }
}

}  // namespace

Pixel32 YuvToPixel(uint8_t y, uint8_t u, uint8_t v, YuvMatrix matrix) {
  const Coefficients& c = CoefficientsOf(matrix);
  const int luma = c.y * (y - 16) + 128;
  const int d = u - 128;
  const int e = v - 128;
  return MakePixel(Clamp8((luma + c.rv * e) >> 8), Clamp8((luma - c.gu * d - c.gv * e) >> 8),
                   Clamp8((luma + c.bu * d) >> 8));
}

void ConvertYuvReference(const YuvImage& image, YuvMatrix matrix, Bitmap32& out) {
  out.SetSize(image.width, image.height);
  for (int row = 0; row < image.height; ++row) {
    for (int x = 0; x < image.width; ++x) {
      uint8_t y = 0, u = 0, v = 0;
      SamplesAt(image, x, row, y, u, v);
      out.Set(x, row, YuvToPixel(y, u, v, matrix));
    }
  }
}

void ConvertYuv(const YuvImage& image, YuvMatrix matrix, Bitmap32& out) {
  if (out.Width() != image.width || out.Height() != image.height) out.SetSize(image.width, image.height);
  const Tables& t = matrix == YuvMatrix::kBt709 ? kTables709 : kTables601;
  for (int row = 0; row < image.height; ++row) {
    Pixel32* target = out.Row(row);
    const size_t chromaRow = static_cast<size_t>(row / 2) * image.uvStride;
    const uint8_t* y = image.y + static_cast<size_t>(row) * image.yStride;
    const uint8_t* u = image.format == YuvFormat::kYUY2 ? y + 1 : image.u + chromaRow;
    const uint8_t* v = image.format == YuvFormat::kYUY2 ? y + 3 : image.format == YuvFormat::kNV12 ? u + 1 : image.v + chromaRow;
    int done = 0;
#if defined(__SSE2__)
    done = ConvertRowFast(CoefficientsOf(matrix), image.format, y, u, v, image.width, target);
#endif
    // Eight pixels start a new pair of chroma samples everywhere: the rest goes on from there.
    const int left = image.width - done;
    switch (image.format) {
      case YuvFormat::kNV12: ConvertRow(t, y + done, 1, u + done, v + done, 2, left, target + done); break;
      case YuvFormat::kI420: ConvertRow(t, y + done, 1, u + done / 2, v + done / 2, 1, left, target + done); break;
      case YuvFormat::kYUY2: ConvertRow(t, y + 2 * done, 2, u + 2 * done, v + 2 * done, 4, left, target + done); break;
    }
  }
}

}  // namespace gd
