/*
 * Builds a member's pieces once from the picture size and step count, then steps and paints them
 * frame by frame. Start offset, move and step count are chosen together, so that a piece of the
 * new picture arrives at offset 0 on its last step. Slides move before they are drawn and folds
 * after, so their starting values are set differently. The pieces hold their own progress, so one
 * set serves one run.
 */
#include "trans/slides.h"

#include <cstdint>

#include "trans/piece_loop.h"
#include "trans/rounding.h"
#include "trans/trans_thread.h"

namespace gd {
namespace {

// (size * k) div 10 without overflow.
int Tenth(int size, int k) { return static_cast<int>(int64_t{size} * k / 10); }

// Collects pieces in call order, which is also the paint order within each list.
class SlideMaker {
 public:
  SlideMaker(int width, int height, int steps) : w_(width), h_(height), s_(steps) {}

  void New(SlidePiece::Area area, double x, double y, double dx, double dy) {
    Add(PieceSource::kNew, area, x, y, dx, dy, s_);
  }
  // Piece k of a staggered member waits (k - 1) quarters of the picture further away.
  void Staggered(int k, SlidePiece::Area area, double x, double y, double dx, double dy) {
    // With 20 steps, piece 3 gets 2 * 5 + 20 = 30. For step counts that are multiples of 4 the
    // extra steps match the extra distance exactly.
    Add(PieceSource::kNew, area, x, y, dx, dy, (k - 1) * (s_ / 4) + s_);
  }
  void Old(SlidePiece::Area area, double x, double y, double dx, double dy) {
    Add(PieceSource::kOld, area, x, y, dx, dy, s_);
  }
  void Fold(double x, double w, double dx, int steps) {
    pieces_.folds.emplace_back(w_, h_, x, 0.0, w, static_cast<double>(h_), dx, 0.0, steps);
  }
  // Moves the lists out, so it is called once, after the last piece is added.
  SlidePieces Take() { return std::move(pieces_); }

 private:
  void Add(PieceSource source, SlidePiece::Area area, double x, double y, double dx, double dy,
           int steps) {
    pieces_.slides.emplace_back(source, area, x, y, dx, dy, steps);
  }

  int w_, h_, s_;
  SlidePieces pieces_;
};

}  // namespace

SlidePieces MakeSlidePieces(int member, int width, int height, int steps) {
  const int w = width, h = height, s = steps;
  const double W = w, H = h, S = s;
  const int wh = w / 2, hh = h / 2;
  const double half_x = W / S / 2, half_y = H / S / 2;  // half-speed moves
  SlideMaker m(w, h, s);
  switch (member) {
    // The offset starts a full picture away: at width 200 and 10 steps, -200 + 10 * 20 = 0.
    case 1: m.New({0, w, 0, h}, -W, -H, W / S, H / S); break;
    case 2: m.New({0, w, 0, h}, W, -H, -W / S, H / S); break;
    case 3: m.New({0, w, 0, h}, W, H, -W / S, -H / S); break;
    case 4: m.New({0, w, 0, h}, -W, H, W / S, -H / S); break;
    case 5: m.New({0, w, 0, h}, -W, 0, W / S, 0); break;
    case 6: m.New({0, w, 0, h}, W, 0, -W / S, 0); break;
    case 7: m.New({0, w, 0, h}, 0, H, 0, -H / S); break;
    case 8: m.New({0, w, 0, h}, 0, -H, 0, H / S); break;
    case 9:  // "Door Close"
      m.New({0, wh, 0, h}, -wh, 0, half_x, 0);
      m.New({wh, w, 0, h}, wh, 0, -half_x, 0);
      break;
    case 10:  // "Door Open": each old half starts one step away, so its first frame is in place
      m.Old({0, wh, 0, h}, RoundEven(half_x), 0, -half_x, 0);
      m.Old({wh, w, 0, h}, RoundEven(-half_x), 0, half_x, 0);
      // Each fold uncovers the strip its old half leaves on the next frame. At width 200 and 10
      // steps, the second frame draws the right half from 110 and the fold over 109..119; the
      // third draws the half from 120.
      m.Fold(wh - 1, CeilInt(half_x), half_x, s);
      // The extra step carries this window to the left border, so the member runs one frame longer
      // than its slides.
      m.Fold(wh + 1, -CeilInt(half_x), -half_x, s + 1);
      break;
    case 11:  // "Close From Corners"
      m.New({0, wh, 0, hh}, -wh, -hh, half_x, half_y);
      m.New({wh, w, 0, hh}, wh, -hh, -half_x, half_y);
      m.New({0, wh, hh, h}, -wh, hh, half_x, -half_y);
      m.New({wh, w, hh, h}, wh, hh, -half_x, -half_y);
      break;
    case 12:  // "Iris Close"
      m.New({0, wh, 0, hh}, -wh, 0, half_x, 0);
      m.New({wh, w, 0, hh}, 0, -hh, 0, half_y);
      m.New({0, wh, hh, h}, 0, hh, 0, -half_y);
      m.New({wh, w, hh, h}, wh, 0, -half_x, 0);
      break;
    case 13:  // "Sliding Jaws Vertical"
      // The odd tenths come down from above while the even ones, added next, rise from below.
      for (int k = 1; k <= 5; ++k) m.New({Tenth(w, 2 * k - 2), Tenth(w, 2 * k - 1), 0, h}, 0, -H, 0, H / S);
      for (int k = 1; k <= 5; ++k) m.New({Tenth(w, 2 * k - 1), Tenth(w, 2 * k), 0, h}, 0, H, 0, -H / S);
      break;
    case 14:  // "Falling Columns"
      for (int k = 1; k <= 10; ++k) {
        // At height 100 and 20 steps, column 3 starts at 150 - 300 = -150 and needs 30 moves of 5,
        // just the count Staggered gives it.
        m.Staggered(k, {Tenth(w, k - 1), Tenth(w, k), 0, h}, 0, RoundEven(0.75 * H * (k - 1) - k * H),
                    0, H / S);
      }
      break;
    case 15:  // "Sliding Jaws Horizontal"
      for (int k = 1; k <= 5; ++k) m.New({0, w, Tenth(h, 2 * k - 2), Tenth(h, 2 * k - 1)}, -W, 0, W / S, 0);
      for (int k = 1; k <= 5; ++k) m.New({0, w, Tenth(h, 2 * k - 1), Tenth(h, 2 * k)}, W, 0, -W / S, 0);
      break;
    case 16:  // "Sliding Columns"
      for (int k = 1; k <= 10; ++k) {
        m.Staggered(k, {0, w, Tenth(h, k - 1), Tenth(h, k)}, RoundEven(0.75 * W * (k - 1) - k * W), 0,
                    W / S, 0);
      }
      break;
    case 17:  // "Vertical Two Part Slide"
      m.New({0, wh, 0, h}, 0, -H, 0, H / S);
      m.New({wh, w, 0, h}, 0, H, 0, -H / S);
      break;
    case 18:  // "Horizontal Two Part Slide"
      m.New({0, w, 0, hh}, -W, 0, W / S, 0);
      m.New({0, w, hh, h}, W, 0, -W / S, 0);
      break;
    case 19:  // "Sliding Columns From Sides": band k's two pieces meet at 1.1 - 0.1 k of the width
      for (int k = 1; k <= 10; ++k) {
        // Band 3's left piece covers 0 to 0.8 of the width and starts one and a half widths away.
        m.Staggered(k, {0, RoundEven(W - 0.1 * W * (k - 1)), Tenth(h, k - 1), Tenth(h, k)},
                    RoundEven(0.75 * W * (k - 1) - k * W), 0, W / S, 0);
      }
      for (int a = 1; a <= 10; ++a) {
        // Here a counts bands from the bottom, so the right pieces arrive in the opposite order.
        // Band 3 is a = 8, whose area begins at 0.8 of the width, where the left piece ends.
        m.Staggered(a, {RoundEven(0.1 * W * a), w, Tenth(h, 10 - a), Tenth(h, 11 - a)},
                    RoundEven(W * a - 0.75 * W * (a - 1)), 0, -W / S, 0);
      }
      break;
    case 20:  // "Sliding Columns From Up & Bottom": the bottom pieces start one row higher
      for (int k = 1; k <= 10; ++k) {
        m.Staggered(k, {Tenth(w, k - 1), Tenth(w, k), 0, RoundEven(H - 0.1 * H * (k - 1))}, 0,
                    RoundEven(0.75 * H * (k - 1) - k * H), 0, H / S);
      }
      for (int a = 1; a <= 10; ++a) {
        m.Staggered(a, {Tenth(w, 10 - a), Tenth(w, 11 - a), RoundEven(0.1 * H * a) - 1, h}, 0,
                    RoundEven(H * a - 0.75 * H * (a - 1)), 0, -H / S);
      }
      break;
    case 21:  // "Blinds Slide Right"
      // Each blind travels only its own width, so all ten open together within their columns.
      for (int k = 1; k <= 10; ++k) m.New({Tenth(w, k - 1), Tenth(w, k), 0, h}, -CeilInt(W / 10), 0, W / 10 / S, 0);
      break;
    case 22:  // "Blinds Slide Left"
      for (int k = 1; k <= 10; ++k) m.New({Tenth(w, k - 1), Tenth(w, k), 0, h}, CeilInt(W / 10), 0, -W / 10 / S, 0);
      break;
    default: break;
  }
  return m.Take();
}

bool PaintSlideFrame(TransitionThread& t, SlidePieces& pieces) {
  bool more = false;
  for (SlidePiece& slide : pieces.slides) {
    // The |= form steps every piece even once more is true. A finished piece keeps its last
    // rectangles and is painted there again.
    more |= slide.Step();
    t.SetRects(slide.SrcRect(), slide.DstRect());
    if (slide.Picture() == PieceSource::kOld) {
      t.PaintFromOld();
    } else {
      t.PaintFromNew();
    }
  }
  // Folds are painted after the slides because their strips overlap the old halves, which would
  // otherwise cover them.
  for (FoldPiece& fold : pieces.folds) {
    more |= fold.Step();
    t.SetRects(fold.ClipRect(), fold.FoldRect());
    t.PaintFromNew();
  }
  return more;
}

void RunSlides(TransitionThread& t, int member) {
  SlidePieces pieces = MakeSlidePieces(member, t.Width(), t.Height(), t.Steps());
  // The pieces are captured by reference so progress carries over between frames. An unknown
  // member has none, so the loop ends after its first frame.
  RunPieceLoop(t, [&] { return PaintSlideFrame(t, pieces); });
}

}  // namespace gd
