#include "draw/item_rect.h"

#include <cstdint>
#include <cstdlib>

namespace gd {

namespace {

int Random(const RandomInt& random, int n) { return n <= 0 ? 0 : random(n); }

// n / d for n >= 0, d > 0, by the rule's rounding; computed exactly in integers so
// that a half is a half.
int Divide(int64_t n, int64_t d, FitRounding rounding) {
  int64_t q = n / d;
  if (rounding == FitRounding::kHalfToEven) {
    const int64_t twice = 2 * (n % d);
    if (twice > d || (twice == d && q % 2 != 0)) ++q;
  }
  return static_cast<int>(q);
}

// The start and end of a `length` centred on `whole`.
struct Span {
  int start;
  int end;
};
Span Centre(int whole, int length, FitCentring centring) {
  if (centring == FitCentring::kHalvesFromMiddle) return {whole / 2 - length / 2, whole / 2 + length / 2};
  const int start = (whole - length) / 2;
  return {start, start + length};
}

}  // namespace

Rect Fit(int W, int H, int w, int h, FitRule rule) {
  if (W == 0 || H == 0 || w == 0 || h == 0) return {0, 0, W, H};
  if (static_cast<int64_t>(w) * H >= static_cast<int64_t>(W) * h) {
    const Span y = Centre(H, Divide(static_cast<int64_t>(W) * h, w, rule.rounding), rule.centring);
    return {0, y.start, W, y.end};
  }
  const Span x = Centre(W, Divide(static_cast<int64_t>(H) * w, h, rule.rounding), rule.centring);
  return {x.start, 0, x.end, H};
}

bool DrawsAtOwnSize(int code, int W, int H, int w, int h) {
  const bool fits = w <= W && h <= H;
  return code == 2 || code == 3 || ((code == 4 || code == 5) && fits);
}

Rect PictureRectFor(int code, int W, int H, int w, int h, const RandomInt& random, const ItemRectRules& rules) {
  const bool fits = w <= W && h <= H;
  if (code == 1) return {0, 0, W, H};
  if (code == 0) return Fit(W, H, w, h, rules.resizeToFit);
  if (code == 2 || (code == 4 && fits)) {
    const int left = (W - w) / 2;
    const int top = (H - h) / 2;
    return {left, top, left + w, top + h};
  }
  if (code == 4) return Fit(W, H, w, h, rules.shrinkToFit);
  if (code == 3 || (code == 5 && fits)) {
    // A picture larger than the screen on one side is moved back instead, so that
    // any part of it may come into view.
    const int dx = W - w;
    const int dy = H - h;
    int left = Random(random, std::abs(dx));
    if (dx <= 0) left = -left;
    int top = Random(random, std::abs(dy));
    if (dy <= 0) top = -top;
    return {left, top, left + w, top + h};
  }
  // 5 when too big, and any other code.
  const Rect fitted = Fit(W, H, w, h, rules.shrinkToFit);
  if (rules.randomFit == RandomFitPlace::kAnywhere) {
    const int left = Random(random, W - fitted.Width());
    const int top = Random(random, H - fitted.Height());
    return {left, top, left + fitted.Width(), top + fitted.Height()};
  }
  Rect r = fitted;
  if (r.left > 0) r = r.Offset(Random(random, 2 * r.left) - r.left, 0);
  if (r.top > 0) r = r.Offset(0, Random(random, 2 * r.top) - r.top);
  return r;
}

}  // namespace gd
