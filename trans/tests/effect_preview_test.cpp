/*
 * Drives the effect preview by hand: a list click records a request, and a later timer tick with a
 * focused item turns it into a transition on a picture in memory. The tests then pump the
 * dispatcher until the worker has cleared the global busy flag.
 */
#include "trans/effect_preview.h"

#include <gtest/gtest.h>

#include "trans/memory_canvas.h"
#include "trans/start_transition.h"
#include "trans/tests/queue_dispatcher.h"
#include "trans/tests/test_pictures.h"
#include "trans/transition_state.h"

namespace gd {
namespace {

class Preview : public ::testing::Test {
 protected:
  // Joins the worker while the canvas and dispatcher members still exist, also when a failed
  // ASSERT leaves a test early.
  ~Preview() override { EndTransitionWorker(sync); }
  bool RunToEnd() { return sync.RunUntil([] { return !TransitionBusy.load(); }); }

  const int w = EffectPreview::kWidth, h = EffectPreview::kHeight;
  const Bitmap32 sample1 = testing::MarkedPicture(w, h, 1);
  const Bitmap32 sample2 = testing::MarkedPicture(w, h, 2);
  Bitmap32 shown = sample2;
  MemoryCanvas canvas{shown};
  testing::QueueDispatcher sync;
};

TEST_F(Preview, NothingStartsWithoutAClickOrAFocusedItem) {
  EffectPreview preview(canvas, sync, sample1, sample2, 1);
  preview.OnTimer(4);
  EXPECT_FALSE(TransitionBusy.load());
  preview.OnListClick();
  EXPECT_TRUE(StopTransition.load());
  preview.OnTimer(-1);
  EXPECT_FALSE(TransitionBusy.load());
  EXPECT_TRUE(preview.PreviewRequested());
}

TEST_F(Preview, EachClickPlaysOnceAlternatingTheSamples) {
  // The last argument picks the first target, 1 for sample2 and 0 for sample1.
  EffectPreview preview(canvas, sync, sample1, sample2, 1);
  preview.OnListClick();
  preview.OnTimer(4);  // "Slide From Left" towards the second sample
  EXPECT_TRUE(TransitionBusy.load());
  EXPECT_EQ(TransitionSteps.load(), EffectPreview::kSteps);
  EXPECT_FALSE(preview.PreviewRequested());
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(shown, sample2);
  preview.OnTimer(4);  // no new click: nothing
  EXPECT_FALSE(TransitionBusy.load());

  preview.OnListClick();
  // Items count from 0 and effects from 1, so item 114 plays effect 115, the crossfade.
  preview.OnTimer(114);
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(shown, sample1);
  // Two starts have flipped the choice from 1 to 0 and back.
  EXPECT_EQ(preview.NextSample(), 1);
}

TEST_F(Preview, AClickDuringAPreviewStopsItAndTheNextTickAfterItStartsAgain) {
  EffectPreview preview(canvas, sync, sample1, sample2, 0);
  preview.OnListClick();
  preview.OnTimer(0);
  ASSERT_TRUE(TransitionBusy.load());
  preview.OnListClick();
  // Nothing has pumped the dispatcher since the start, and the worker paints through it, so the
  // first preview cannot have ended yet.
  preview.OnTimer(7);  // still busy until the worker has seen the stop
  EXPECT_TRUE(preview.PreviewRequested());
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(shown, sample1);
  preview.OnTimer(7);
  EXPECT_FALSE(preview.PreviewRequested());
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(shown, sample2);
}

}  // namespace
}  // namespace gd
