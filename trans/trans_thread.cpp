/*
 * Runs one transition from capture to clean-up. The constructor copies the new picture and
 * captures the old one; Execute then plays the effect, whose painting goes through Paint, PaintMix
 * or PaintScaled and reaches the target inside sync_.Send. Drawing straight into the target is
 * tried until it is refused once; paint_in_target_ then keeps both PaintMix and PaintScaled on the
 * work picture for good.
 */
#include "trans/trans_thread.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "draw/mix.h"
#include "trans/effect_catalogue.h"
#include "trans/transition_state.h"

namespace gd {
namespace {

int64_t TickMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

uint32_t ClockSeed() {
  return static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

TransitionThread::TransitionThread(int effect, int frame_delay, int steps, const Bitmap32& new_picture,
                           Canvas& target, Dispatcher& sync)
    : effect_(effect),
      new_picture_(new_picture),
      target_(target),
      sync_(sync),
      delay_(frame_delay),
      width_(new_picture.Width()),
      height_(new_picture.Height()),
      steps_(std::max(steps, 1)),
      random_(ClockSeed()) {
  target_.Capture({0, 0, width_, height_}, old_picture_);
  work_picture_.SetSize(width_, height_);
}

void TransitionThread::Execute() {
  try {
    // Effect 0 is kept as it is; only numbers outside 0..kEffectCount are replaced by a random
    // one.
    if (effect_ < 0 || effect_ > kEffectCount) {
      effect_ = std::uniform_int_distribution<int>(1, kEffectCount)(random_);
    }
    SetRects({}, {});
    PlayEffect();
    // Stop requests are not tested here, so a transition cut short still ends on the full new
    // picture unless this flag is set.
    if (!NoFinalFrame.load(std::memory_order_relaxed)) {
      SetRects(new_picture_.Bounds(), new_picture_.Bounds());
      PaintFromNew();
    }
  } catch (...) {
    // The caller must never be left waiting: a failed transition simply ends.
  }
  new_picture_ = Bitmap32();
  old_picture_ = Bitmap32();
  work_picture_ = Bitmap32();
  TransitionThread* self = this;
  // Clears the pointer only if it still names this worker; a failed exchange overwrites self,
  // which is why a local is passed.
  ActiveTransition.compare_exchange_strong(self, nullptr);
  // Comes last, because the object may be destroyed as soon as others read false.
  TransitionBusy.store(false, std::memory_order_release);
}

void TransitionThread::PlayEffect() { gd::PlayEffect(*this, effect_); }

void TransitionThread::Paint(const Bitmap32& picture) {
  // An empty copy changes nothing; skipping it saves a round trip to the main thread.
  if (dst_rect_.IsEmpty()) return;
  sync_.Send([&] { target_.Draw(dst_rect_, picture, src_rect_); });
}

void TransitionThread::PaintMix(uint8_t v) {
  if (paint_in_target_) {
    bool mixed = false;
    sync_.Send([&] { mixed = target_.MixFrame(old_picture_, new_picture_, v); });
    if (mixed) return;
    paint_in_target_ = false;
  }
  MixOpaque(work_picture_, old_picture_, new_picture_, v);
  SetRects(work_picture_.Bounds(), work_picture_.Bounds());
  PaintFromWork();
}

void TransitionThread::PaintScaled(const Rect& to, const Rect& from) {
  const Rect all = work_picture_.Bounds();
  const Rect shown = to.Intersect(all);
  // With `from` inside the picture every shown pixel is drawn, so nothing of the
  // work picture's earlier frames would have shown through.
  if (paint_in_target_ && from.Intersect(new_picture_.Bounds()) == from) {
    if (shown.IsEmpty()) return;
    bool drawn = false;
    // The destination goes in unclipped, since clipping it alone would change the scale; the last
    // argument does the limiting.
    sync_.Send([&] { drawn = target_.DrawScaledFrame(to, new_picture_, from, all); });
    if (drawn) return;
    paint_in_target_ = false;
  }
  work_picture_.DrawScaled(to, new_picture_, from);
  SetRects(shown, shown);
  PaintFromWork();
}

int64_t TransitionThread::BeginFrame() {
  ++frames_;
  return TickMs();
}

// Time spent painting counts: with a delay of 40 ms and 15 ms used, about 25 ms remain, slept in
// short naps so that a stop request is noticed soon.
void TransitionThread::WaitFrame(int64_t start) const {
  while (!StopRequested()) {
    if (TickMs() - start >= delay_) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

bool TransitionThread::StopRequested() {
  return StopTransition.load(std::memory_order_relaxed) ||
         SkipTransition.load(std::memory_order_relaxed);
}

}  // namespace gd
