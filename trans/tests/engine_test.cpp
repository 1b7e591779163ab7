// The worker on its own thread, painting through the test's main loop.
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "trans/effect_catalogue.h"
#include "trans/start_transition.h"
#include "trans/tests/queue_dispatcher.h"
#include "trans/tests/test_pictures.h"

namespace gd {
namespace {

using testing::FlagGuard;
using testing::MarkedPicture;
using testing::QueueDispatcher;
using testing::RecordingCanvas;

// The worker's frame count, read inside a paint while the worker waits for it.
int WorkerFrame() {
  // The pointer is null when no worker is registered; -1 lies below every frame number the tests
  // compare with.
  TransitionThread* t = ActiveTransition.load();
  return t ? t->FrameCount() : -1;
}

// The canvas starts with the old picture and `fresh` is the target, both 64 x 48 and told apart by
// their tags. The worker's paints run only while the main thread pumps `sync`, so the picture
// stands still between a start and the next pumping.
class Engine : public ::testing::Test {
 protected:
  Engine() : canvas(MarkedPicture(64, 48, testing::kOldTag)) { canvas.SetFrameSource(WorkerFrame); }
  // The destructor body runs before the members are destroyed, so the worker is gone before the
  // canvas and the dispatcher it uses.
  ~Engine() override { EndTransitionWorker(sync); }

  bool RunToEnd() { return sync.RunUntil([] { return !TransitionBusy.load(); }); }

  const Bitmap32 fresh = MarkedPicture(64, 48, testing::kNewTag);
  QueueDispatcher sync;
  RecordingCanvas canvas;
};

TEST_F(Engine, EffectZeroShowsTheNewPictureAtOnceWithoutAWorker) {
  bool told = false;
  StartTransition(canvas, fresh, 0, false, 32, 10, sync, [&] { told = true; });
  EXPECT_FALSE(TransitionBusy.load());
  EXPECT_EQ(ActiveTransition.load(), nullptr);
  EXPECT_EQ(canvas.Pixels(), fresh);
  // The step count is stored even though effect 0 has no steps to play.
  EXPECT_EQ(TransitionSteps.load(), 32);
  // A callback posted by mistake would run only when messages are processed, so a few rounds give
  // it the chance to show up.
  for (int i = 0; i < 5; ++i) sync.ProcessMessages();
  EXPECT_FALSE(told);
}

TEST_F(Engine, EffectsOutsideTheListPlayACatalogueEffect) {
  for (int effect : {121, -5}) {
    int played = 0;
    canvas.SetPaintHook([&](const testing::RecordedPaint&) {
      // The effect is read during a paint because ActiveTransition is null again after the end.
      // `played` starts at 0, which is no catalogue effect, so a run without paints fails the
      // check below.
      if (TransitionThread* t = ActiveTransition.load()) played = t->Effect();
    });
    StartTransition(canvas, fresh, effect, false, 4, 0, sync);
    ASSERT_TRUE(RunToEnd());
    EXPECT_TRUE(IsCatalogueEffect(played)) << played;
    EXPECT_EQ(canvas.Pixels(), fresh);
  }
}

TEST_F(Engine, EndNotificationRunsOnTheMainThreadAfterBusyIsCleared) {
  std::thread::id where;
  // Starts as true so that the check below passes only if the callback has really stored a cleared
  // flag.
  bool busy_then = true;
  bool told = false;
  StartTransition(canvas, fresh, 5, false, 4, 1, sync, [&] {
    where = std::this_thread::get_id();
    busy_then = TransitionBusy.load();
    told = true;
  });
  EXPECT_TRUE(TransitionBusy.load());
  // Waits for the callback and not for the busy flag: the flag is cleared first, so RunToEnd could
  // return before `on_end` has run.
  ASSERT_TRUE(sync.RunUntil([&] { return told; }));
  EXPECT_EQ(where, std::this_thread::get_id());
  EXPECT_FALSE(busy_then);
  EXPECT_EQ(ActiveTransition.load(), nullptr);
  EXPECT_EQ(canvas.Pixels(), fresh);
}

TEST_F(Engine, WaitUntilDoneKeepsPaintingAndReturnsAtTheEnd) {
  // No RunToEnd follows, since with `wait_until_done` the call itself has to pump the paints.
  StartTransition(canvas, fresh, 117, true, 8, 0, sync);
  EXPECT_FALSE(TransitionBusy.load());
  EXPECT_EQ(canvas.Pixels(), fresh);
}

// A stop request from inside the first paint of frame 2 or later ends the effect
// with that frame. Returns the frame.
int StopFromFrameTwo(QueueDispatcher& sync, RecordingCanvas& canvas, const Bitmap32& fresh, int effect) {
  int stop_frame = 0;
  canvas.SetPaintHook([&](const testing::RecordedPaint& p) {
    // Zero means that no stop was requested yet, so the request is made once and later paints of
    // that frame do not repeat it.
    if (p.frame >= 2 && stop_frame == 0) {
      stop_frame = p.frame;
      StopTransition = true;
    }
  });
  StartTransition(canvas, fresh, effect, false, 64, 9, sync);
  EXPECT_TRUE(sync.RunUntil([] { return !TransitionBusy.load(); }));
  // The hook holds a reference to the local stop_frame and must not outlive this function.
  canvas.SetPaintHook({});
  EXPECT_GE(stop_frame, 2) << effect;
  for (const auto& p : canvas.Paints()) EXPECT_LE(p.frame, stop_frame) << effect;
  return stop_frame;
}

TEST_F(Engine, StopEndsEveryEffectWithinOneFrameShowingTheNewPicture) {
  for (int effect = 1; effect <= kEffectCount; ++effect) {
    // Each effect gets its own canvas with the old picture, so the end picture of the effect
    // before cannot pass for its result.
    RecordingCanvas target(MarkedPicture(64, 48, testing::kOldTag));
    target.SetFrameSource(WorkerFrame);
    StopFromFrameTwo(sync, target, fresh, effect);
    ASSERT_FALSE(target.Paints().empty());
    EXPECT_EQ(target.Paints().back().to, fresh.Bounds()) << effect;
    EXPECT_EQ(target.Pixels(), fresh) << effect;
  }
}

TEST_F(Engine, StopWithNoFinalFrameEndsOnThePartialFrame) {
  FlagGuard no_final(NoFinalFrame, true);
  EXPECT_EQ(StopFromFrameTwo(sync, canvas, fresh, 5), 2);
  // "Slide From Left" at 64 steps: two one-column moves, no final copy.
  EXPECT_EQ(canvas.Paints().size(), 2u);
  // The picture is 64 columns wide, so two steps of one column bring columns 62 and 63 of the new
  // picture into view at the left edge. Column 2 still shows the old one.
  EXPECT_EQ(canvas.Pixels().At(0, 0), testing::Marked(62, 0, testing::kNewTag));
  EXPECT_EQ(canvas.Pixels().At(2, 0), testing::Marked(2, 0, testing::kOldTag));
}

TEST_F(Engine, SkipStopsLikeStop) {
  canvas.SetPaintHook([](const testing::RecordedPaint& p) {
    if (p.frame == 1) SkipTransition = true;
  });
  StartTransition(canvas, fresh, 16, false, 64, 9, sync);
  ASSERT_TRUE(RunToEnd());
  // The final full copy is recorded under the frame that was running, so the last paint still says
  // 1.
  EXPECT_EQ(canvas.Paints().back().frame, 1);
  EXPECT_EQ(canvas.Pixels(), fresh);
  EXPECT_TRUE(SkipTransition.load());  // only a new start clears it
}

class ThrowingCanvas : public RecordingCanvas {
 public:
  using RecordingCanvas::RecordingCanvas;
  void Draw(const Rect& to, const Bitmap32& src, const Rect& from) override {
    // Throws before the base class records the paint, so Paints() holds just the draws that
    // succeeded.
    if (++calls_ == 3) throw std::runtime_error("cannot draw");
    RecordingCanvas::Draw(to, src, from);
  }

 private:
  int calls_ = 0;
};

TEST_F(Engine, AFailingPaintEndsTheTransitionQuietly) {
  ThrowingCanvas broken(MarkedPicture(64, 48, testing::kOldTag));
  bool told = false;
  StartTransition(broken, fresh, 5, false, 8, 0, sync, [&] { told = true; });
  // The end callback runs after a failed paint too, so a caller waiting for it is not left
  // hanging.
  ASSERT_TRUE(sync.RunUntil([&] { return told; }));
  EXPECT_FALSE(TransitionBusy.load());
  EXPECT_EQ(ActiveTransition.load(), nullptr);
  // Two frames painted, the third failed, no final frame.
  EXPECT_EQ(broken.Paints().size(), 2u);
}

TEST_F(Engine, ASecondStartStopsTheFirstWorker) {
  StartTransition(canvas, fresh, 5, false, 400, 9, sync);
  const Bitmap32 third = MarkedPicture(64, 48, 0x33);
  // Nothing has pumped `sync` since the first start, so that worker is still busy and this call
  // has to serve its paints while waiting for it. A late paint of the first worker would leave
  // pixels of `fresh` in the result.
  StartTransition(canvas, third, 6, false, 4, 0, sync);
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(canvas.Pixels(), third);
}

// Every effect, run to its end at awkward sizes, ends showing exactly the new picture.
TEST(AllEffects, EndShowingTheNewPicture) {
  struct Size {
    int w, h;
  } sizes[] = {{1, 1}, {2, 9}, {7, 5}, {33, 80}, {39, 23}, {119, 95}, {64, 48}, {201, 151}};
  for (const Size& s : sizes) {
    const Bitmap32 old_picture = MarkedPicture(s.w, s.h, testing::kOldTag);
    const Bitmap32 new_picture = MarkedPicture(s.w, s.h, testing::kNewTag);
    for (int steps : {4, 13}) {
      // Effect 0 is included: here the worker object plays it too, although StartTransition
      // handles it without one.
      for (int effect = 0; effect <= kEffectCount; ++effect) {
        testing::Replay r(effect, steps, old_picture, new_picture);
        // Called directly, so the effect runs on the test's own thread and needs no dispatcher
        // loop.
        r.worker->Execute();
        EXPECT_EQ(r.canvas.Pixels(), new_picture) << effect << " at " << s.w << "x" << s.h;
      }
    }
  }
}

}  // namespace
}  // namespace gd
