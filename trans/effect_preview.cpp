/*
 * Runs previews one at a time: a click raises the stop flag and a request, and a timer tick turns
 * the request into a transition.
 */
#include "trans/effect_preview.h"

#include "trans/start_transition.h"
#include "trans/transition_state.h"

namespace gd {

EffectPreview::EffectPreview(Canvas& preview, Dispatcher& sync, const Bitmap32& sample1,
                             const Bitmap32& sample2, int first_sample)
    : preview_(preview), sync_(sync), samples_{&sample1, &sample2}, next_sample_(first_sample == 1 ? 1 : 0) {}

void EffectPreview::OnListClick() {
  StopTransition.store(true, std::memory_order_relaxed);
  requested_ = true;
}

void EffectPreview::OnTimer(int focused_item) {
  // A tick that cannot start one leaves the request standing, so several clicks in the meantime
  // lead to a single preview.
  if (TransitionBusy.load(std::memory_order_acquire) || !requested_ || focused_item < 0) return;
  requested_ = false;
  StartTransition(preview_, *samples_[next_sample_], focused_item + 1, false, kSteps, kFrameDelayMs,
                  sync_);
  next_sample_ = 1 - next_sample_;
}

}  // namespace gd
