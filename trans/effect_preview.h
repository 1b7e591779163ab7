// The effect preview beside an effect list: a click on an item asks for a preview
// and stops the one running; the window's 200 ms timer starts it once no worker
// runs, alternating between two sample pictures so that each preview starts from
// the picture the previous one ended with.
#pragma once

#include "draw/bitmap32.h"
#include "trans/canvas.h"
#include "trans/dispatcher.h"

namespace gd {

class EffectPreview {
 public:
  static constexpr int kWidth = 119;
  static constexpr int kHeight = 95;
  static constexpr int kTimerIntervalMs = 200;
  static constexpr int kSteps = 32;
  static constexpr int kFrameDelayMs = 10;

  // `first_sample` (0 or 1) is the sample the first preview plays towards: the
  // builder's windows start with the second, the runtime's dialog with the first.
  // None of the references is owned.
  EffectPreview(Canvas& preview, Dispatcher& sync, const Bitmap32& sample1, const Bitmap32& sample2,
                int first_sample);

  // An item of the list was clicked (checking a box alone is not a click).
  void OnListClick();
  // The timer fired; `focused_item` is the list's focused item, -1 when none.
  void OnTimer(int focused_item);

  bool PreviewRequested() const { return requested_; }
  int NextSample() const { return next_sample_; }

 private:
  Canvas& preview_;
  Dispatcher& sync_;
  const Bitmap32* samples_[2];
  int next_sample_;
  bool requested_ = false;
};

}  // namespace gd
