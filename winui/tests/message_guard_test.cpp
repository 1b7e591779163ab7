// A handler that throws must not unwind through the system's dispatch code: the
// message gets the default answer and the window goes on handling messages.
#include <windows.h>

#include <gtest/gtest.h>

#include <stdexcept>

#include "winui/dialog.h"
#include "winui/tests/test_dialogs.h"
#include "winui/window.h"

namespace gd::win {
namespace {

constexpr UINT kThrowStd = WM_APP + 1;
constexpr UINT kThrowOther = WM_APP + 2;
constexpr UINT kCount = WM_APP + 3;
constexpr UINT kEnd = WM_APP + 4;
constexpr LRESULT kCounted = 7;

// Handles every message that is posted to the thread's queue now.
void PumpPostedMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

class ThrowingWindow : public Window {
 public:
  // The message during which the window's handler throws, besides its own test messages.
  explicit ThrowingWindow(UINT failing = 0) : failing_(failing) {}
  bool Open() {
    return Create(L"GdThrowingWindow", 0, WS_OVERLAPPEDWINDOW, L"Throwing", 10, 10, 300, 200, nullptr);
  }
  int counted = 0;
  bool throwWhenDestroyed = false;

 protected:
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override {
    if (msg == kThrowStd || msg == failing_) throw std::runtime_error("handler failed");
    if (msg == kThrowOther) throw 42;
    if (msg == kCount) {
      ++counted;
      return kCounted;
    }
    return Window::WndProc(msg, wp, lp);
  }
  void OnDestroyed() override {
    if (throwWhenDestroyed) throw std::runtime_error("clean-up failed");
  }

 private:
  UINT failing_;
};

POINT ClientCentreOnScreen(HWND hwnd) {
  RECT r{};
  GetClientRect(hwnd, &r);
  POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  ClientToScreen(hwnd, &p);
  return p;
}

TEST(WindowMessageGuard, AThrowingHandlerGetsTheDefaultAnswerAndTheWindowGoesOn) {
  struct Case {
    const char* name;
    UINT failing;  // 0: the window's own throwing messages
    UINT msg;
    bool hitTest;  // lParam is the client area's centre
    LRESULT expected;
  };
  const Case cases[] = {
      {"standard exception", 0, kThrowStd, false, 0},
      {"anything thrown", 0, kThrowOther, false, 0},
      // The default handling answers, not a constant: the centre is in the client area.
      {"hit test", WM_NCHITTEST, WM_NCHITTEST, true, HTCLIENT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ThrowingWindow window(c.failing);
    ASSERT_TRUE(window.Open());
    LPARAM lp = 0;
    if (c.hitTest) {
      const POINT p = ClientCentreOnScreen(window.Handle());
      lp = MAKELPARAM(p.x, p.y);
    }
    LRESULT result = -1;
    EXPECT_NO_THROW(result = SendMessageW(window.Handle(), c.msg, 0, lp));
    EXPECT_EQ(result, c.expected);
    EXPECT_EQ(SendMessageW(window.Handle(), kCount, 0, 0), kCounted);
    EXPECT_EQ(window.counted, 1);
    EXPECT_TRUE(IsWindow(window.Handle()));
  }
}

TEST(WindowMessageGuard, PostedFailuresDoNotStopTheMessageLoop) {
  ThrowingWindow window;
  ASSERT_TRUE(window.Open());
  for (UINT msg : {kThrowStd, kCount, kThrowOther, kCount, kThrowStd, kCount})
    ASSERT_TRUE(PostMessageW(window.Handle(), msg, 0, 0));
  EXPECT_NO_THROW(PumpPostedMessages());
  EXPECT_EQ(window.counted, 3);
}

TEST(WindowMessageGuard, AFailedPaintIsStillValidatedSoItDoesNotComeBackForEver) {
  ThrowingWindow window(WM_PAINT);
  ASSERT_TRUE(window.Open());
  ShowWindow(window.Handle(), SW_SHOWNOACTIVATE);
  InvalidateRect(window.Handle(), nullptr, FALSE);
  EXPECT_NO_THROW(UpdateWindow(window.Handle()));
  EXPECT_FALSE(GetUpdateRect(window.Handle(), nullptr, FALSE));
}

TEST(WindowMessageGuard, AFailedCreationEndsTheCreationCleanly) {
  for (UINT failing : {UINT{WM_NCCREATE}, UINT{WM_CREATE}}) {
    SCOPED_TRACE(failing);
    ThrowingWindow broken(failing);
    bool created = true;
    EXPECT_NO_THROW(created = broken.Open());
    EXPECT_FALSE(created);
    EXPECT_EQ(broken.Handle(), nullptr);
    ThrowingWindow working;
    ASSERT_TRUE(working.Open());
    EXPECT_EQ(SendMessageW(working.Handle(), kCount, 0, 0), kCounted);
  }
}

TEST(WindowMessageGuard, AThrowingCleanUpAfterDestructionIsContained) {
  ThrowingWindow window;
  ASSERT_TRUE(window.Open());
  window.throwWhenDestroyed = true;
  const HWND hwnd = window.Handle();
  EXPECT_NO_THROW(DestroyWindow(hwnd));
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_EQ(window.Handle(), nullptr);
}

class ThrowingDialog : public Dialog {
 public:
  // Whether the dialog posts itself failures, a click and its end when it opens.
  bool postOnInit = false;
  int pressed = 0;

 protected:
  INT_PTR DlgProc(UINT msg, WPARAM wp, LPARAM lp) override {
    if (msg == kThrowStd) throw std::runtime_error("handler failed");
    if (msg == kThrowOther) throw 42;
    if (msg == kEnd) {
      EndDialog(Handle(), static_cast<INT_PTR>(wp));
      return TRUE;
    }
    return Dialog::DlgProc(msg, wp, lp);
  }
  bool OnInitDialog() override {
    if (postOnInit) {
      // The modal loop meets the failures first, then a click, then the end.
      PostMessageW(Handle(), kThrowStd, 0, 0);
      PostMessageW(Handle(), kThrowOther, 0, 0);
      PostMessageW(Item(IDC_TEST_BUTTON), BM_CLICK, 0, 0);
      PostMessageW(Handle(), kEnd, 42, 0);
    }
    return true;
  }
  void OnCommand(int id, int /*code*/) override {
    if (id != IDC_TEST_BUTTON) return;
    ++pressed;
    if (pressed == 1) throw std::runtime_error("the first press fails");
  }
};

TEST(DialogMessageGuard, AModelessDialogAnswersFalseAndKeepsHandlingItsControls) {
  ThrowingDialog dialog;
  ASSERT_TRUE(dialog.CreateModeless(nullptr, IDD_TEST_DIALOG));
  ShowWindow(dialog.Handle(), SW_SHOWNOACTIVATE);
  for (UINT msg : {kThrowStd, kThrowOther}) {
    LRESULT result = -1;
    EXPECT_NO_THROW(result = SendMessageW(dialog.Handle(), msg, 0, 0));
    EXPECT_EQ(result, FALSE);
  }
  // The first press throws inside the command handler; the second still arrives.
  EXPECT_NO_THROW(SendDlgItemMessageW(dialog.Handle(), IDC_TEST_BUTTON, BM_CLICK, 0, 0));
  EXPECT_NO_THROW(SendDlgItemMessageW(dialog.Handle(), IDC_TEST_BUTTON, BM_CLICK, 0, 0));
  EXPECT_EQ(dialog.pressed, 2);
  EXPECT_TRUE(IsWindow(dialog.Handle()));
}

TEST(DialogMessageGuard, AModalDialogsLoopRunsOnAfterFailuresUntilItEnds) {
  ThrowingDialog dialog;
  dialog.postOnInit = true;
  INT_PTR result = 0;
  EXPECT_NO_THROW(result = dialog.RunModal(nullptr, IDD_TEST_DIALOG));
  EXPECT_EQ(result, 42);
  EXPECT_EQ(dialog.pressed, 1);
}

}  // namespace
}  // namespace gd::win
