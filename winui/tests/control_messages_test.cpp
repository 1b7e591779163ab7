// A control's own messages seen by a wrapper before the control: the wrapper's
// answer counts, the default handling is the control's own answer to the
// message being handled (also after a nested message), a failure leaves the
// message to the control, and a hook leaves the control to its parent.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "winui/tests/test_parent.h"
#include "winui/window_hook.h"

namespace gd::win {
namespace {

using testing::TestParent;

// A plain text control of the parent's, "Calm sea" (8 characters).
HWND MakeText(HWND parent) {
  return CreateWindowExW(0, L"Static", L"Calm sea", WS_CHILD | WS_VISIBLE | SS_NOTIFY, 0, 0, 100, 20, parent, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

// Answers the length of the control's text one hundred longer than it is,
// after a message of its own in between.
class NestingHook : public WindowHook {
 protected:
  LRESULT OnControlMessage(UINT msg, WPARAM wp, LPARAM lp) override {
    if (msg != WM_GETTEXTLENGTH) return WindowHook::OnControlMessage(msg, wp, lp);
    SendMessageW(Handle(), WM_APP, 0, 0);
    return DefaultHandling() + 100;
  }
};

TEST(ControlMessages, TheWrappersAnswerCountsAndAFailureLeavesTheMessageToTheControl) {
  TestParent parent;
  const HWND text = MakeText(parent.Handle());
  ASSERT_NE(text, nullptr);
  WindowHook hook;
  std::vector<UINT> seen;
  ASSERT_TRUE(hook.Attach(text, [&](UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    seen.push_back(msg);
    if (msg == WM_APP) return 42;
    if (msg == WM_GETTEXTLENGTH) throw std::runtime_error("handler failed");
    return std::nullopt;
  }));
  EXPECT_EQ(SendMessageW(text, WM_APP, 0, 0), 42);
  // The handler throws: the control answers as if the hook were not there.
  EXPECT_EQ(SendMessageW(text, WM_GETTEXTLENGTH, 0, 0), 8);
  EXPECT_EQ(hook.CallControl(WM_GETTEXTLENGTH, 0, 0), 8);
  EXPECT_EQ(seen, (std::vector<UINT>{WM_APP, WM_GETTEXTLENGTH}));
}

TEST(ControlMessages, TheDefaultIsTheControlsAnswerToTheOuterMessageAfterANestedOne) {
  TestParent parent;
  const HWND text = MakeText(parent.Handle());
  NestingHook hook;
  int nested = 0;
  ASSERT_TRUE(hook.Attach(text, [&](UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_APP) ++nested;
    return std::nullopt;
  }));
  EXPECT_EQ(SendMessageW(text, WM_GETTEXTLENGTH, 0, 0), 108);
  EXPECT_EQ(nested, 1);
  wchar_t buffer[16] = {};
  EXPECT_EQ(GetWindowTextW(text, buffer, 16), 8);
  EXPECT_STREQ(buffer, L"Calm sea");
}

TEST(ControlMessages, AHookLeavesTheControlToItsParentAndOutlivesItSafely) {
  TestParent parent;
  const HWND kept = MakeText(parent.Handle());
  {
    WindowHook hook;
    ASSERT_TRUE(hook.Attach(kept, [](UINT, WPARAM, LPARAM) { return std::optional<LRESULT>{}; }));
  }
  // The hook went; the control is still there and answers by itself.
  EXPECT_TRUE(IsWindow(kept));
  EXPECT_EQ(SendMessageW(kept, WM_GETTEXTLENGTH, 0, 0), 8);

  int seenAfterDestruction = 0;
  WindowHook hook;
  const HWND gone = MakeText(parent.Handle());
  ASSERT_TRUE(hook.Attach(gone, [&](UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_NCDESTROY) ++seenAfterDestruction;
    return std::nullopt;
  }));
  // The control goes first; the hook lets go of it with the control's last message.
  DestroyWindow(gone);
  EXPECT_FALSE(IsWindow(gone));
  EXPECT_EQ(seenAfterDestruction, 0);
  hook.Detach();
}

}  // namespace
}  // namespace gd::win
