/*
 * Turns a member number into a list of growing rectangles, then steps and paints them all once per
 * frame. MakeZoomPieces spreads each edge's whole travel evenly over the steps, and
 * ZoomPiece::Step adds one share at a time. RunZooms owns the list, and its callback changes the
 * pieces in place from frame to frame.
 */
#include "trans/zooms.h"

#include "trans/piece_loop.h"
#include "trans/trans_thread.h"

namespace gd {

std::vector<ZoomPiece> MakeZoomPieces(int member, int width, int height, int steps) {
  const int w = width, h = height, s = steps;
  // Doubles keep the fractions of a step: 101 / 10 moves an edge by 10.1, where whole numbers
  // would fall a pixel short after ten steps.
  const double W = w, H = h, S = s;
  const int wh = w / 2, hh = h / 2, wq = w / 4, hq = h / 4;
  const Rect all{0, 0, w, h};
  std::vector<ZoomPiece> z;
  // Arguments: start corner, start size, changes of the left, top, right and
  // bottom edges per step, source rectangle.
  auto add = [&](double x, double y, double zw, double zh, double l, double t, double r, double b,
                 const Rect& source) { z.emplace_back(x, y, zw, zh, l, t, r, b, source, s); };
  switch (member) {
    case 1: add(wh, hh, 0, 0, -W / S / 2, -H / S / 2, W / S / 2, H / S / 2, all); break;
    case 2: add(0, 0, 0, 0, 0, 0, W / S, H / S, all); break;
    case 3: add(W, 0, 0, 0, -W / S, 0, 0, H / S, all); break;
    case 4: add(0, H, 0, 0, 0, -H / S, W / S, 0, all); break;
    case 5: add(W, H, 0, 0, -W / S, -H / S, 0, 0, all); break;
    case 6: add(0, 0, 0, H, 0, 0, W / S, 0, all); break;
    case 7: add(0, 0, W, 0, 0, 0, 0, H / S, all); break;
    case 8: add(W, 0, 0, H, -W / S, 0, 0, 0, all); break;
    case 9: add(0, H, W, 0, 0, -H / S, 0, 0, all); break;
    case 10:
      add(0, 0, 0, H, 0, 0, W / S / 2, 0, {0, 0, wh, h});
      add(W, 0, 0, H, -W / S / 2, 0, 0, 0, {wh, 0, w, h});
      break;
    case 11:
      add(0, 0, W, 0, 0, 0, 0, H / S / 2, {0, 0, w, hh});
      add(0, H, W, 0, 0, -H / S / 2, 0, 0, {0, hh, w, h});
      break;
    case 12: {
      // Each quarter grows from its own centre. At width 640 the first starts at 160, and its
      // edges travel 160 each way, to 0 and 320.
      const double ex = W / 4 / S, ey = H / 4 / S;
      add(wq, hq, 0, 0, -ex, -ey, ex, ey, {0, 0, wh, hh});
      add(wq + wh, hq, 0, 0, -ex, -ey, ex, ey, {wh, 0, w, hh});
      add(wq, hh + hq, 0, 0, -ex, -ey, ex, ey, {0, hh, wh, h});
      add(wq + wh, hh + hq, 0, 0, -ex, -ey, ex, ey, {wh, hh, w, h});
      break;
    }
    default: break;
  }
  return z;
}

bool PaintZoomFrame(TransitionThread& t, std::span<ZoomPiece> zooms) {
  bool more = false;
  for (ZoomPiece& zoom : zooms) {
    // Step must run for each piece; a short-circuiting || would leave the later ones standing
    // still.
    more |= zoom.Step();
    // Painted even when Step returned false, because the last step still moves the rectangle
    // before reporting the end.
    t.PaintScaled(zoom.DstRect(), zoom.SrcRect());
  }
  return more;
}

void RunZooms(TransitionThread& t, int member) {
  // Drawn opaquely whatever the caller's draw mode; the scaling filter stays its own.
  t.NewPicture().SetMode(DrawMode::kOpaque);
  std::vector<ZoomPiece> zooms = MakeZoomPieces(member, t.Width(), t.Height(), t.Steps());
  RunPieceLoop(t, [&] { return PaintZoomFrame(t, zooms); });
}

}  // namespace gd
