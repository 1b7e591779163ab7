// "Box Out" and "Box In": a centred box with the picture's aspect ratio in which the
// new picture grows, or the old picture shrinks.
#pragma once

#include "draw/rect.h"

namespace gd {

class TransitionThread;

// The centred box of half-width f, its half-height scaled by the aspect ratio
// (halves rounding to even), kept inside the picture.
Rect CentredBox(int f, int width, int height);

void RunBoxOut(TransitionThread& t, int member);
void RunBoxIn(TransitionThread& t, int member);

}  // namespace gd
