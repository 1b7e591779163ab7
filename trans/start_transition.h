// The entry routine of the engine: replaces what a canvas shows by a new picture
// through one of the catalogue's effects, painted by a worker thread.
#pragma once

#include <functional>

#include "draw/bitmap32.h"
#include "trans/canvas.h"
#include "trans/dispatcher.h"

namespace gd {

// Main thread only. `target` shows the old picture over (0, 0, W, H), W x H being
// the size of `new_picture` (the caller keeps it). Effect 0 copies the new picture
// at once, clears TransitionBusy and returns without a worker and without `on_end`.
// Other effects start a worker (outside 0..120: a random catalogue effect) that
// paints through `sync`; `on_end` then runs on the main thread, through `sync`,
// after the worker has finished and TransitionBusy is false. With
// `wait_until_done` the call runs `sync` until TransitionBusy is false.
// `target` and `sync` must outlive the worker (see EndTransitionWorker).
// A start while a worker runs first stops that one and waits for it.
void StartTransition(Canvas& target, const Bitmap32& new_picture, int effect, bool wait_until_done,
                     int steps, int frame_delay, Dispatcher& sync,
                     std::function<void()> on_end = {});

// Main thread only: stops a running transition, runs `sync` until it has ended and
// joins the worker thread. Call it before the target or the dispatcher goes away.
void EndTransitionWorker(Dispatcher& sync);

}  // namespace gd
