// Windows side: the GDI canvas and the window dispatcher on a real window.
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "trans/gdi_canvas.h"
#include "trans/start_transition.h"
#include "trans/tests/test_pictures.h"
#include "trans/tests/win_test_window.h"
#include "trans/transition_state.h"
#include "trans/window_dispatcher.h"

namespace gd {
namespace {

using testing::Colours;
using testing::SameColours;
using testing::TestWindow;

TEST(GdiCanvas, PartsPaintedInPlaceReadBack) {
  TestWindow window(64, 48);
  GdiCanvas canvas(window.Get());
  // The two pictures differ in colour, so the copied part can be told from its surroundings when
  // the window is read back.
  const Bitmap32 a = Colours(64, 48, 10), b = Colours(64, 48, 200);
  canvas.Draw(a.Bounds(), a, a.Bounds());
  canvas.Draw({10, 20, 30, 28}, b, {10, 20, 30, 28});
  Bitmap32 expected = a;
  expected.CopyRect(10, 20, b, {10, 20, 30, 28});
  Bitmap32 shown;
  canvas.Capture({0, 0, 64, 48}, shown);
  EXPECT_TRUE(SameColours(shown, expected));
}

TEST(WindowDispatcher, SendRunsOnTheMainThreadAndCarriesFailuresBack) {
  WindowDispatcher sync;
  const std::thread::id main = std::this_thread::get_id();
  std::thread::id ran_on;
  bool rethrown = false;
  // Both threads use this flag while they run, so it is atomic. The plain variables ran_on and
  // rethrown are read by the main thread only after the join.
  std::atomic<bool> done{false};
  std::thread worker([&] {
    sync.Send([&] { ran_on = std::this_thread::get_id(); });
    try {
      // The call throws on the main thread, but the exception has to surface from Send on the
      // worker, where it is caught.
      sync.Send([] { throw std::runtime_error("paint failed"); });
    } catch (const std::runtime_error&) {
      rethrown = true;
    }
    done = true;
  });
  // The worker waits inside Send until this thread runs its call, so messages must be served
  // before the join; joining first would leave both threads waiting.
  for (int i = 0; i < 5000 && !done; ++i) sync.ProcessMessages();
  worker.join();
  EXPECT_EQ(ran_on, main);
  EXPECT_TRUE(rethrown);
}

TEST(WindowDispatcher, WaitingServesOnlyTheWorkerNotTheProgramsWindows) {
  // While the main thread waits for the worker, the program's own input, timers
  // and close requests must stay queued: serving them there would reenter a step.
  TestWindow window(16, 16);
  // These two are queued before the dispatcher's own call, so it has to pass over them to reach
  // that call.
  PostMessageW(window.Get(), WM_CLOSE, 0, 0);
  PostMessageW(window.Get(), WM_KEYDOWN, VK_SPACE, 0);
  WindowDispatcher sync;
  bool posted_ran = false;
  sync.Post([&] { posted_ran = true; });
  for (int i = 0; i < 20 && !posted_ran; ++i) sync.ProcessMessages();
  EXPECT_TRUE(posted_ran);
  // Default handling of WM_CLOSE destroys the window, so a window that still exists shows the
  // message was not handled that way.
  EXPECT_TRUE(IsWindow(window.Get())) << "the window's close request was dispatched";
  MSG msg;
  EXPECT_TRUE(PeekMessageW(&msg, window.Get(), WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE)) << "the key was taken";
}

TEST(WindowDispatcher, ATransitionOnAWindowEndsShowingTheNewPicture) {
  TestWindow window(64, 48);
  GdiCanvas canvas(window.Get());
  WindowDispatcher sync;
  const Bitmap32 old_picture = Colours(64, 48, 10), new_picture = Colours(64, 48, 200);
  // Puts the old picture on the window first, so that the transition has something to start from.
  canvas.Draw(old_picture.Bounds(), old_picture, old_picture.Bounds());
  bool told = false;
  StartTransition(canvas, new_picture, 10, true, 8, 1, sync, [&] { told = true; });
  EXPECT_FALSE(TransitionBusy.load());
  // The end callback may still be waiting in the queue when StartTransition returns, so messages
  // are served until it has run. It writes to a local variable, which must outlive it.
  for (int i = 0; i < 200 && !told; ++i) sync.ProcessMessages();
  EXPECT_TRUE(told);
  EndTransitionWorker(sync);
  Bitmap32 shown;
  canvas.Capture({0, 0, 64, 48}, shown);
  EXPECT_TRUE(SameColours(shown, new_picture));
}

}  // namespace
}  // namespace gd
