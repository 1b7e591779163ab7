// Every effect on a real window: halfway through, the window shows neither the old
// nor the new picture (no effect is a plain cut), and it ends on the new picture.
#include <gtest/gtest.h>

#include "trans/effect_catalogue.h"
#include "trans/gdi_canvas.h"
#include "trans/memory_canvas.h"
#include "trans/start_transition.h"
#include "trans/tests/win_test_window.h"
#include "trans/trans_thread.h"
#include "trans/transition_state.h"
#include "trans/window_dispatcher.h"

namespace gd {
namespace {

using testing::Colours;
using testing::SameColours;
using testing::TestWindow;

constexpr int kWidth = 640, kHeight = 480, kSteps = 32;

// Paints on the window and, before the first paint of frame `after_frame` + 1,
// captures what the window shows.
class HalfwayCapture : public Canvas {
 public:
  HalfwayCapture(Canvas& screen, int after_frame) : screen_(screen), after_frame_(after_frame) {}
  void Draw(const Rect& to, const Bitmap32& src, const Rect& from) override {
    TransitionThread* worker = ActiveTransition.load();
    if (!captured_ && worker != nullptr && worker->FrameCount() > after_frame_) {
      screen_.Capture({0, 0, kWidth, kHeight}, halfway_);
      captured_ = true;
    }
    screen_.Draw(to, src, from);
  }
  void Capture(const Rect& area, Bitmap32& out) const override { screen_.Capture(area, out); }

  bool Captured() const { return captured_; }
  const Bitmap32& Halfway() const { return halfway_; }

 private:
  Canvas& screen_;
  int after_frame_;
  bool captured_ = false;
  Bitmap32 halfway_;
};

// How many frames `effect` takes, from a run in memory.
int FramesOf(int effect, const Bitmap32& from, const Bitmap32& to) {
  Bitmap32 pixels = from;
  MemoryCanvas canvas(pixels);
  InlineDispatcher inline_sync;
  TransitionThread worker(effect, 0, kSteps, to, canvas, inline_sync);
  worker.PlayEffect();
  return worker.FrameCount();
}

TEST(WindowEffects, EveryEffectIsSeenHalfwayAndEndsOnTheNewPicture) {
  TestWindow window(kWidth, kHeight);
  GdiCanvas screen(window.Get());
  WindowDispatcher sync;
  const Bitmap32 first = Colours(kWidth, kHeight, 10), second = Colours(kWidth, kHeight, 200);
  const Rect all{0, 0, kWidth, kHeight};
  for (int effect = 1; effect <= kEffectCount; ++effect) {
    const Bitmap32& from = effect % 2 ? first : second;
    const Bitmap32& to = effect % 2 ? second : first;
    screen.Draw(all, from, all);
    HalfwayCapture canvas(screen, FramesOf(effect, from, to) / 2);
    StartTransition(canvas, to, effect, true, kSteps, 0, sync);
    EndTransitionWorker(sync);
    const std::string name(Effect(effect).name);
    ASSERT_TRUE(canvas.Captured()) << effect << " " << name;
    EXPECT_FALSE(SameColours(canvas.Halfway(), from)) << effect << " " << name;
    EXPECT_FALSE(SameColours(canvas.Halfway(), to)) << effect << " " << name;
    Bitmap32 end;
    screen.Capture(all, end);
    EXPECT_TRUE(SameColours(end, to)) << effect << " " << name;
  }
}

}  // namespace
}  // namespace gd
