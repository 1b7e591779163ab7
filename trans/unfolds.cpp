#include "trans/unfolds.h"

#include <algorithm>
#include <cstdint>

#include "trans/piece_loop.h"
#include "trans/rounding.h"
#include "trans/trans_thread.h"

namespace gd {
namespace {

// Builds the folds of one member in the member's own axes: a member that is another
// one turned by a quarter is built as that one with x and y (and W and H) swapped.
class FoldMaker {
 public:
  FoldMaker(int width, int height, int steps, bool turned)
      : w(turned ? height : width), h(turned ? width : height), s(steps), W(w), H(h), S(s),
        turned_(turned), width_(width), height_(height) {}

  void Add(double x, double y, double fw, double fh, double dx, double dy, int steps) {
    if (turned_) {
      folds_.emplace_back(width_, height_, y, x, fh, fw, dy, dx, steps);
    } else {
      folds_.emplace_back(width_, height_, x, y, fw, fh, dx, dy, steps);
    }
  }
  std::vector<FoldPiece> Take() { return std::move(folds_); }

  const int w, h, s;
  const double W, H, S;

 private:
  bool turned_;
  int width_, height_;
  std::vector<FoldPiece> folds_;
};

// Members 25..29 (turned: 30..34): 32 bands; the odd and the even bands each come
// from the left (forward) or from the right, from a start corner and with a count.
struct BandPass {
  bool forward;
  double start;  // in widths: 0 is the left edge, 1 the right edge
  int steps_times_s, steps_plus;
};
struct BandMember {
  BandPass odd, even;
};
constexpr BandMember kBandMembers[] = {
    {{true, 0, 1, 0}, {true, -1, 2, 0}},   // 25 "Horizontal Lines From Left"
    {{false, 1, 1, 1}, {false, 2, 2, 1}},  // 26 "Horizontal Lines From Right"
    {{true, 0, 1, 0}, {false, 2, 2, 1}},   // 27 "... From Left & Back"
    {{false, 1, 1, 1}, {true, -1, 2, 0}},  // 28 "... From Right & Back"
    {{true, 0, 1, 0}, {false, 1, 1, 1}},   // 29 "... From Both Sides"
};

void AddBands(FoldMaker& m, const BandMember& b) {
  const int band = CeilInt(m.H / 32), strip = CeilInt(m.W / m.S);
  for (int r = 1; r <= 32; ++r) {
    const BandPass& p = r % 2 == 1 ? b.odd : b.even;
    const double dir = p.forward ? 1 : -1;
    m.Add(p.start * m.W, (r - 1) * band, dir * strip, band, dir * m.W / m.S, 0,
          p.steps_times_s * m.s + p.steps_plus);
  }
}

// Members 35..38: vertical lines from the left or the right and horizontal lines
// from the top or the bottom, each with a second pass coming back from one screen
// away. Both use the height's step count.
void AddCrossLines(FoldMaker& m, bool from_left, bool from_top) {
  const int n = std::max(1, std::min(m.s, m.h / 2));
  const double W = m.W, H = m.H;
  const double xs = W / n, ys = H / n;
  const int col = CeilInt(W / n / 2), col_back = CeilInt(W / n / 2 + 1);
  const int row = CeilInt(H / n / 2), row_back = CeilInt(H / n / 2 + 1);
  if (from_left) {
    m.Add(0, 0, col, H, xs, 0, n);
  } else {
    m.Add(W - 1, 0, -col, H, -xs, 0, n);
  }
  if (from_top) {
    m.Add(0, 0, W, row, 0, ys, n);
    m.Add(0, 2 * H, W, -row_back, 0, -ys, 2 * n);
  } else {
    m.Add(0, H - 1, W, -row, 0, -ys, n);
    m.Add(0, -H - 1, W, row_back, 0, ys, 2 * n);
  }
  if (from_left) {
    m.Add(2 * W, 0, -col_back, H, -xs, 0, 2 * n);
  } else {
    m.Add(-W - 1, 0, col_back, H, xs, 0, 2 * n);
  }
}

void AddMember(FoldMaker& m, int member, int picture_height) {
  const int w = m.w, h = m.h, s = m.s;
  const double W = m.W, H = m.H, S = m.S;
  const int wh = w / 2, hh = h / 2;
  const int cw = CeilInt(W / S), ch = CeilInt(H / S);
  switch (member) {
    case 1: m.Add(0, 0, cw, H, W / S, 0, s); break;
    case 2: m.Add(W, 0, -cw, H, -W / S, 0, s + 1); break;
    case 5:
      m.Add(0, -H, cw, H, W / S, H / S, s);
      m.Add(-W, 0, W + cw, ch, W / S, H / S, s);
      break;
    case 6:
      m.Add(W, -H, -cw, H, -W / S, H / S, s + 1);
      m.Add(2 * W, 0, -W - cw, ch, -W / S, H / S, s + 1);
      break;
    case 7:
      m.Add(W, 2 * H, -cw, -H, -W / S, -H / S, s + 1);
      m.Add(2 * W, H, -W - cw, -ch, -W / S, -H / S, s + 1);
      break;
    case 8:
      m.Add(0, 2 * H, cw, -H, W / S, -H / S, s + 1);
      m.Add(-W, H, W + cw, -ch, W / S, -H / S, s + 1);
      break;
    case 9: {
      const int c = CeilInt(W / (2 * S));
      m.Add(0, 0, c, H, W / (2 * S), 0, s);
      m.Add(W, 0, -c, H, -W / (2 * S), 0, s + 1);
      break;
    }
    case 10: {
      const int c = CeilInt(W / S / 2);
      m.Add(wh, 0, c, H, W / S / 2, 0, s);
      m.Add(wh, 0, -c, H, -W / S / 2, 0, s + 1);
      break;
    }
    case 11: {
      const double ex = 0.5 * W / S, ey = 0.5 * H / S;
      m.Add(-wh, -hh, wh, hh, ex, ey, s + 1);
      m.Add(W + wh, H + hh, -wh, -hh, -ex, -ey, s + 1);
      m.Add(W + wh, -hh, -wh, hh, -ex, ey, s + 2);
      m.Add(-wh, H + hh, wh, -hh, ex, -ey, s + 2);
      break;
    }
    case 12: {
      const int cx = CeilInt(W / S / 2), cy = CeilInt(H / S / 2);
      const int half_w = CeilInt(0.5 * W), half_h = CeilInt(0.5 * H);
      m.Add(0, 0, cx, half_h, 0.5 * W / S, 0, s + 1);
      m.Add(wh, 0, half_w, cy, 0, 0.5 * H / S, s + 1);
      m.Add(W, hh, cx, half_h, -0.5 * W / S, 0, s + 1);
      m.Add(0, H, half_w, cy, 0, -0.5 * H / S, s + 1);
      break;
    }
    case 15:  // turned: 13
      for (int k = 1; k <= 10; ++k) {
        const double y = RoundEven(H * (k - 1) / 10);
        if (k % 2 == 1) {
          m.Add(0, y, cw, CeilInt(H / 10), W / S, 0, s);
        } else {
          m.Add(W, y, -cw, CeilInt(H / 10), -W / S, 0, s + 1);
        }
      }
      break;
    case 16:  // turned: 14
      for (int j = 0; j < 10; ++j) {
        m.Add(RoundEven(-0.5 * W * j), RoundEven(H * j / 10), cw, CeilInt(H / 10), W / S, 0,
              j * (s / 2) + s);
      }
      break;
    case 17:
      m.Add(0, 0, wh, ch, 0, H / S, s);
      m.Add(wh, H, W, -ch, 0, -H / S, s + 1);
      break;
    case 18:
      m.Add(0, 0, cw, hh, W / S, 0, s);
      m.Add(W, hh, -cw, H, -W / S, 0, s + 1);
      break;
    case 19:
      for (int j = 0; j < 10; ++j) {
        m.Add(RoundEven(-0.25 * W * j), MulDiv(h, j, 10), CeilInt(W / S + 1), CeilInt(H / 10), W / S, 0,
              RoundEven(0.15 * S * j + S));
      }
      for (int a = 1; a <= 10; ++a) {
        const int j = a - 1;
        m.Add(RoundEven(W * a - 0.75 * W * j), MulDiv(h, 11 - a, 10), -CeilInt(W / S + 1), CeilInt(H / 10),
              -W / S, 0, RoundEven(0.15 * S * j + S));
      }
      break;
    case 20:
      for (int j = 0; j < 10; ++j) {
        m.Add(MulDiv(w, j, 10), RoundEven(-0.25 * H * j), CeilInt(W / 10), CeilInt(H / S + 1), 0, H / S,
              RoundEven(0.15 * S * j + S));
      }
      for (int a = 1; a <= 10; ++a) {
        const int j = a - 1;
        m.Add(MulDiv(w, 11 - a, 10), RoundEven(H * a - 0.75 * H * j), CeilInt(W / 10), -ch, 0, -H / S,
              RoundEven(0.15 * S * j + S));
      }
      break;
    case 21:    // turned: 22
    case 23: {  // turned: 24
      // Half-step windows; at least one step, so a picture under two pixels wide
      // divides by nothing.
      const int n = std::max(1, std::min(s, wh));
      m.Add(0, 0, CeilInt(W / n / 2), H, W / n, 0, n);
      if (member == 21) {
        m.Add(W, 0, -CeilInt(W / n / 2), H, -W / n, 0, n);
      } else {
        m.Add(2 * W, 0, -CeilInt(W / n / 2 + 1), H, -W / n, 0, 2 * n);
      }
      break;
    }
    case 25: case 26: case 27: case 28: case 29:  // turned: 30..34
      AddBands(m, kBandMembers[member - 25]);
      break;
    case 35: AddCrossLines(m, true, false); break;
    case 36: AddCrossLines(m, true, true); break;
    case 37: AddCrossLines(m, false, false); break;
    case 38: AddCrossLines(m, false, true); break;
    case 39: {  // turned: 40
      const int band = std::max(4, s / 3);
      for (int k = 1; k <= 10; ++k) {
        const double x = RoundEven(W * (k - 1) / 10);
        if (k % 2 == 1) {
          m.Add(x, -(k - 1) * H, CeilInt(W / 10), CeilInt(H / band), 0, H / band, k * band);
        } else {
          m.Add(x, k * H, CeilInt(W / 10), -CeilInt(H / band), 0, -H / band, k * band + 1);
        }
      }
      break;
    }
    case 41: {  // turned: 42; both count their passes by the picture's height
      // At least one step per pass: fewer than 4 steps or rows would divide by nothing.
      const int n = std::max(1, std::min(s / 4, picture_height / 4));
      const int q = CeilInt(W / n / 4);
      for (int p = 0; p < 4; ++p) m.Add(p * q - p * W, 0, q, H, W / n, 0, (p + 1) * n);
      break;
    }
    default: break;
  }
}

// Members built as another member turned by a quarter.
int TurnedBase(int member) {
  switch (member) {
    case 3: return 1;
    case 4: return 2;
    case 13: return 15;
    case 14: return 16;
    case 22: return 21;
    case 24: return 23;
    case 30: case 31: case 32: case 33: case 34: return member - 5;
    case 40: return 39;
    case 42: return 41;
    default: return 0;
  }
}

}  // namespace

std::vector<FoldPiece> MakeUnfoldFolds(int member, int width, int height, int steps) {
  const int base = TurnedBase(member);
  FoldMaker m(width, height, steps, base != 0);
  AddMember(m, base != 0 ? base : member, height);
  return m.Take();
}

void RunUnfolds(TransitionThread& t, int member) {
  std::vector<FoldPiece> folds = MakeUnfoldFolds(member, t.Width(), t.Height(), t.Steps());
  RunPieceLoop(t, [&] { return PaintFoldFrame(t, folds); });
}

}  // namespace gd
