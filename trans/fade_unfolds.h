// The fade unfolds (members 1..4): a wipe whose leading edge is a band fading from
// the new picture to the old one, running one window ahead of the hard edge.
#pragma once

#include <vector>

#include "trans/fold_fade_piece.h"
#include "trans/fold_piece.h"

namespace gd {

class TransitionThread;

struct FadeUnfoldPieces {
  std::vector<FoldPiece> folds;
  std::vector<FoldFadePiece> fades;
};

FadeUnfoldPieces MakeFadeUnfoldPieces(int member, int width, int height, int steps);

// Paints the folds, then each fade window: the old picture with the fade buffer
// blended over it. True while a fold has steps left; the fades do not count.
bool PaintFadeUnfoldFrame(TransitionThread& t, FadeUnfoldPieces& pieces);

void RunFadeUnfolds(TransitionThread& t, int member);

}  // namespace gd
