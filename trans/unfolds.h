// The unfolding strips (members 1..42): windows that move over the target and copy
// the new picture through themselves in place, so the uncovered area grows behind
// them.
#pragma once

#include <vector>

#include "trans/fold_piece.h"

namespace gd {

class TransitionThread;

// The folds of `member` for a width x height picture and `steps` steps, in the order
// they are stepped and painted. Unknown members have none.
std::vector<FoldPiece> MakeUnfoldFolds(int member, int width, int height, int steps);

void RunUnfolds(TransitionThread& t, int member);

}  // namespace gd
