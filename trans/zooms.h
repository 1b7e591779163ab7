// The zooms (members 1..12): the new picture, or parts of it, scaled into
// rectangles that grow out of a point or an edge.
#pragma once

#include <span>
#include <vector>

#include "trans/zoom_piece.h"

namespace gd {

class TransitionThread;

// The pieces of `member` for a width x height picture and `steps` steps, in the
// order they are stepped and painted. Unknown members have none.
std::vector<ZoomPiece> MakeZoomPieces(int member, int width, int height, int steps);

// Steps every piece, scales its source rectangle of the new picture into its
// destination in the work picture and paints that destination. True while any
// piece has steps left.
bool PaintZoomFrame(TransitionThread& t, std::span<ZoomPiece> zooms);

void RunZooms(TransitionThread& t, int member);

}  // namespace gd
