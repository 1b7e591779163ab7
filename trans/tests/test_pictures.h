// Pictures whose every pixel tells where it came from, and a synchronous replay of
// one transition on a recording canvas.
#pragma once

#include <atomic>
#include <memory>

#include "trans/dispatcher.h"
#include "trans/tests/recording_canvas.h"
#include "trans/trans_thread.h"
#include "trans/transition_state.h"

namespace gd::testing {

// Pixel (x, y) holds x and y (12 bits each) and `tag` in its alpha byte.
inline Pixel32 Marked(int x, int y, uint8_t tag) {
  return (static_cast<Pixel32>(tag) << 24) | (static_cast<Pixel32>(x & 0xFFF) << 12) |
         static_cast<Pixel32>(y & 0xFFF);
}

inline Bitmap32 MarkedPicture(int w, int h, uint8_t tag) {
  Bitmap32 p(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p.Set(x, y, Marked(x, y, tag));
  return p;
}

constexpr uint8_t kOldTag = 0x0D;
constexpr uint8_t kNewTag = 0xEF;

// Sets a global flag for one test and restores it.
class FlagGuard {
 public:
  FlagGuard(std::atomic<bool>& flag, bool value) : flag_(flag), saved_(flag.load()) { flag_ = value; }
  ~FlagGuard() { flag_ = saved_; }

 private:
  std::atomic<bool>& flag_;
  bool saved_;
};

// One transition run to its end on the calling thread, recorded frame by frame.
struct Replay {
  Replay(int effect, int steps, const Bitmap32& old_picture, const Bitmap32& new_picture)
      : canvas(old_picture) {
    worker = std::make_unique<TransitionThread>(effect, 0, steps, new_picture, canvas, sync);
    canvas.SetFrameSource([w = worker.get()] { return w->FrameCount(); });
  }
  Replay(int effect, int steps, int w, int h)
      : Replay(effect, steps, MarkedPicture(w, h, kOldTag), MarkedPicture(w, h, kNewTag)) {}

  // Plays the effect only (no final frame); returns the frame count.
  int PlayEffect() {
    worker->PlayEffect();
    return worker->FrameCount();
  }

  InlineDispatcher sync;
  RecordingCanvas canvas;
  std::unique_ptr<TransitionThread> worker;
};

}  // namespace gd::testing

namespace gd::testing {

// Which picture a pixel of a marked picture came from.
inline uint8_t TagOf(Pixel32 p) { return PixelAlpha(p); }

// The target after each frame of an effect played without the final copy: frames
// 1 .. n, the last one being what the canvas shows at the end.
inline std::vector<Bitmap32> FrameStates(const Replay& r) {
  std::vector<Bitmap32> states = r.canvas.AfterFrames();
  states.push_back(r.canvas.Pixels());
  return states;
}

}  // namespace gd::testing
