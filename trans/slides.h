// The sliding effects (members 1..22): the new picture or parts of it slide in over
// the old one; in "Door Open" the old halves slide apart over the new picture.
#pragma once

#include <vector>

#include "trans/fold_piece.h"
#include "trans/slide_piece.h"

namespace gd {

class TransitionThread;

struct SlidePieces {
  std::vector<SlidePiece> slides;
  std::vector<FoldPiece> folds;  // only "Door Open" has folds
};

// The pieces of `member` for a width x height picture and `steps` steps, in the
// order they are stepped and painted. Unknown members have no pieces.
SlidePieces MakeSlidePieces(int member, int width, int height, int steps);

// Steps every piece and paints its visible part, then the folds. True while any
// piece has steps left.
bool PaintSlideFrame(TransitionThread& t, SlidePieces& pieces);

void RunSlides(TransitionThread& t, int member);

}  // namespace gd
