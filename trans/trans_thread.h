// TransitionThread: the worker that paints one transition from the old picture to the
// new one. It owns private copies of both pictures and a work picture; every paint
// runs on the main thread through the dispatcher while the worker waits.
#pragma once

#include <cstdint>
#include <random>

#include "draw/bitmap32.h"
#include "trans/canvas.h"
#include "trans/dispatcher.h"

namespace gd {

class TransitionThread {
 public:
  // Runs on the main thread: copies `new_picture` and captures the target's current
  // pixels over the same area as the old picture. `steps` below 1 count as 1.
  TransitionThread(int effect, int frame_delay, int steps, const Bitmap32& new_picture,
               Canvas& target, Dispatcher& sync);
  TransitionThread(const TransitionThread&) = delete;
  TransitionThread& operator=(const TransitionThread&) = delete;

  // The worker body: plays the effect and then the final frame. Any failure ends
  // it quietly; in every case the pictures are freed and ActiveTransition (when it
  // is this worker) and TransitionBusy are cleared, in that order.
  void Execute();

  // Only the effect, without the final frame and the clean-up (benchmarks).
  void PlayEffect();

  // For the effect families, on the worker thread.
  int Effect() const { return effect_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  int Steps() const { return steps_; }
  Bitmap32& NewPicture() { return new_picture_; }
  Bitmap32& OldPicture() { return old_picture_; }
  Bitmap32& WorkPicture() { return work_picture_; }
  std::mt19937& Random() { return random_; }

  void SetRects(const Rect& src, const Rect& dst) {
    src_rect_ = src;
    dst_rect_ = dst;
  }
  // Copy SrcRect of a picture to DstRect of the target, on the main thread.
  void PaintFromNew() { Paint(new_picture_); }
  void PaintFromOld() { Paint(old_picture_); }
  void PaintFromWork() { Paint(work_picture_); }
  // A crossfade frame over the whole target: old and new picture mixed at opacity
  // v (MixOpaque). Straight into the target's pixels where it holds them in
  // memory, else through the work picture.
  void PaintMix(uint8_t v);
  // A zoom piece: `from` of the new picture (which must lie inside it) drawn scaled
  // into `to` and shown clipped to the picture. Straight into the target's pixels
  // where it holds them in memory, else through the work picture.
  void PaintScaled(const Rect& to, const Rect& from);

  // Frame pacing: BeginFrame returns the frame's start tick; WaitFrame returns once
  // the frame has lasted the frame delay, or at once on a stop request.
  int64_t BeginFrame();
  void WaitFrame(int64_t start) const;
  static bool StopRequested();
  // Frames begun so far by the effect.
  int FrameCount() const { return frames_; }

 private:
  void Paint(const Bitmap32& picture);

  int effect_;
  Bitmap32 new_picture_;
  Bitmap32 old_picture_;
  Bitmap32 work_picture_;
  Canvas& target_;
  Dispatcher& sync_;
  int delay_;
  int width_, height_;
  Rect src_rect_, dst_rect_;
  int steps_;
  std::mt19937 random_;
  int frames_ = 0;
  bool paint_in_target_ = true;  // until the target first refuses a frame drawn into it
};

}  // namespace gd
