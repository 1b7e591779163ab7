/*
 * Pairs a hard-edged stripe of the new picture with a soft band ahead of it. MakeFadeUnfoldPieces
 * lays both out for one direction, and the pieces hold their positions between frames, so one set
 * has to last for the whole loop.
 */
#include "trans/fade_unfolds.h"

#include "draw/mix.h"
#include "trans/piece_loop.h"
#include "trans/rounding.h"
#include "trans/trans_thread.h"

namespace gd {

FadeUnfoldPieces MakeFadeUnfoldPieces(int member, int width, int height, int steps) {
  const int w = width, h = height, s = steps;
  const double W = w, H = h, S = s;
  const int step_w = CeilInt(W / S), step_h = CeilInt(H / S);
  const int band_w = CeilInt(0.1 * W), band_h = CeilInt(0.1 * H);
  FadeUnfoldPieces p;
  switch (member) {
    case 1:  // "Fade Unfold From Left"
      p.folds.emplace_back(w, h, 0, 0, step_w, H, W / S, 0, s);
      // The band begins where the stripe ends: 119 pixels in 32 steps give a stripe from 0 to 4
      // and a band from 4 to 16.
      p.fades.emplace_back(w, h, step_w, 0, band_w, H, W / S, 0, s, 1);
      break;
    case 2:  // "Fade Unfold From Right"
      p.folds.emplace_back(w, h, W, 0, -step_w, H, -W / S, 0, s + 1);
      // Measured from the band's left edge: 119 - 4 - 12 = 103, so it ends at 115, where the
      // stripe begins.
      p.fades.emplace_back(w, h, w - step_w - band_w, 0, band_w, H, -W / S, 0, s, 2);
      break;
    case 3:  // "Fade Unfold From Up"
      p.folds.emplace_back(w, h, 0, 0, W, step_h, 0, H / S, s);
      p.fades.emplace_back(w, h, 0, step_h, W, band_h, 0, H / S, s, 3);
      break;
    case 4:  // "Fade Unfold From Bottom"
      p.folds.emplace_back(w, h, 0, H, W, -step_h, 0, -H / S, s + 1);
      p.fades.emplace_back(w, h, 0, h - step_h - band_h, W, band_h, 0, -H / S, s, 4);
      break;
    default: break;
  }
  return p;
}

bool PaintFadeUnfoldFrame(TransitionThread& t, FadeUnfoldPieces& pieces) {
  const bool more = PaintFoldFrame(t, pieces.folds);
  for (FoldFadePiece& fade : pieces.fades) {
    // Step comes first because it moves the window and refills the buffer, both read below.
    fade.Step(t.NewPicture(), t.Random());
    const Rect src = fade.ClipRect();
    t.SetRects(src, fade.FoldRect());
    // Only the window is painted, so only the buffer's window-sized corner matters.
    t.WorkPicture().CopyRect(src.left, src.top, t.OldPicture(), src);
    // The buffer's alpha lets the old picture show through, so it needs the fresh copy made above;
    // otherwise earlier blends would remain visible.
    MixOver(t.WorkPicture(), src.left, src.top, fade.FadeBuffer(), {0, 0, src.Width(), src.Height()},
              255);
    t.PaintFromWork();
  }
  return more;
}

void RunFadeUnfolds(TransitionThread& t, int member) {
  FadeUnfoldPieces pieces = MakeFadeUnfoldPieces(member, t.Width(), t.Height(), t.Steps());
  RunPieceLoop(t, [&] { return PaintFadeUnfoldFrame(t, pieces); });
}

}  // namespace gd
