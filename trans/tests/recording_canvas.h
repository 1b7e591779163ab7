// A memory canvas that records every copy with the frame it belongs to, and keeps
// the target as it looked after each frame.
#pragma once

#include <functional>
#include <vector>

#include "trans/memory_canvas.h"

namespace gd::testing {

struct RecordedPaint {
  int frame;
  Rect to;
  Rect from;
  const Bitmap32* source;
};

class RecordingCanvas : public Canvas {
 public:
  explicit RecordingCanvas(Bitmap32 initial) : pixels_(std::move(initial)), memory_(pixels_) {}

  // Tells the canvas which frame is being painted (e.g. the worker's frame count).
  void SetFrameSource(std::function<int()> frame) { frame_ = std::move(frame); }
  // Called after each copy, on the painting thread.
  void SetPaintHook(std::function<void(const RecordedPaint&)> hook) { hook_ = std::move(hook); }

  void Draw(const Rect& to, const Bitmap32& src, const Rect& from) override {
    const int frame = EnterFrame();
    memory_.Draw(to, src, from);
    Record({frame, to, from, &src});
  }
  // Mixed frames go straight into the pixels, as into any memory canvas; they are
  // recorded as a paint of the whole target from `over`.
  bool MixFrame(const Bitmap32& under, const Bitmap32& over, uint8_t v) override {
    if (!in_place_) return false;
    const int frame = EnterFrame();
    if (!memory_.MixFrame(under, over, v)) return false;
    Record({frame, over.Bounds(), over.Bounds(), &over});
    return true;
  }
  // Zoom frames likewise, recorded as a paint of their visible part from `src`.
  bool DrawScaledFrame(const Rect& to, const Bitmap32& src, const Rect& from, const Rect& clip) override {
    if (!in_place_) return false;
    const int frame = EnterFrame();
    if (!memory_.DrawScaledFrame(to, src, from, clip)) return false;
    Record({frame, to.Intersect(clip), from, &src});
    return true;
  }
  // Whether the canvas takes frames drawn straight into it (as a picture in
  // memory does) or refuses them (as a window does).
  void SetPaintInPlace(bool take) { in_place_ = take; }
  void Capture(const Rect& area, Bitmap32& out) const override { memory_.Capture(area, out); }

  const Bitmap32& Pixels() const { return pixels_; }
  const std::vector<RecordedPaint>& Paints() const { return paints_; }
  // The target after frame `frame` (1-based), for every frame followed by a painted
  // one; the last frame's state is Pixels() when the final copy was left out.
  const std::vector<Bitmap32>& AfterFrames() const { return after_frame_; }

 private:
  int EnterFrame() {
    const int frame = frame_ ? frame_() : 0;
    // Entering a new frame: keep what the previous ones left.
    while (static_cast<int>(after_frame_.size()) < frame - 1) after_frame_.push_back(pixels_);
    return frame;
  }
  void Record(const RecordedPaint& paint) {
    paints_.push_back(paint);
    if (hook_) hook_(paints_.back());
  }

  Bitmap32 pixels_;
  MemoryCanvas memory_;
  std::function<int()> frame_;
  std::function<void(const RecordedPaint&)> hook_;
  std::vector<RecordedPaint> paints_;
  std::vector<Bitmap32> after_frame_;
  bool in_place_ = true;
};

}  // namespace gd::testing
