// The frame loop of the families that move pieces, and the frame painters shared
// by several of them.
#pragma once

#include <functional>
#include <span>

#include "trans/fold_piece.h"

namespace gd {

class TransitionThread;

// Paints frames until a frame reports that no piece has more to come or a stop is
// requested; waits for the frame delay between frames, not after the last one.
void RunPieceLoop(TransitionThread& t, const std::function<bool()>& paint_frame);

// Steps every fold and copies its window of the new picture in place. True while
// any fold has steps left.
bool PaintFoldFrame(TransitionThread& t, std::span<FoldPiece> folds);

}  // namespace gd
