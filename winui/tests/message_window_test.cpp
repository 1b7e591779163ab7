// The message-only window: its callback runs on the creating thread for posted
// and sent messages alike, the default answer covers what it leaves, and it is
// never a visible top-level window.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "winui/message_window.h"

namespace gd::win {
namespace {

constexpr UINT kPing = WM_APP + 20;
constexpr UINT kThrow = WM_APP + 21;

struct Received {
  UINT msg;
  WPARAM wp;
  DWORD thread;
};

TEST(MessageWindow, PostedAndSentMessagesRunOnTheCreatingThread) {
  std::vector<Received> received;
  MessageWindow window([&](UINT msg, WPARAM wp, LPARAM) -> std::optional<LRESULT> {
    if (msg != kPing) return std::nullopt;
    received.push_back({msg, wp, GetCurrentThreadId()});
    return static_cast<LRESULT>(wp * 2);
  });
  const DWORD mainThread = GetCurrentThreadId();
  ASSERT_TRUE(PostMessageW(window.Handle(), kPing, 1, 0));
  LRESULT sentAnswer = 0;
  // The worker's send waits until this thread takes messages again.
  std::thread worker([&] { sentAnswer = SendMessageW(window.Handle(), kPing, 2, 0); });
  while (received.size() < 2) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 1000, QS_ALLINPUT);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
  }
  worker.join();
  EXPECT_EQ(sentAnswer, 4);
  // Which of the two comes first is the scheduler's choice.
  WPARAM seen = 0;
  for (const Received& r : received) {
    seen |= r.wp;
    EXPECT_EQ(r.thread, mainThread);
  }
  EXPECT_EQ(received.size(), 2u);
  EXPECT_EQ(seen, WPARAM{3});
}

TEST(MessageWindow, LeftMessagesGetTheDefaultAnswerAndFailuresAreContained) {
  MessageWindow window([](UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == kThrow) throw std::runtime_error("handler failed");
    return std::nullopt;
  });
  // Only the default handling knows the window's text.
  SetWindowTextW(window.Handle(), L"abc");
  EXPECT_EQ(SendMessageW(window.Handle(), WM_GETTEXTLENGTH, 0, 0), 3);
  LRESULT answer = -1;
  EXPECT_NO_THROW(answer = SendMessageW(window.Handle(), kThrow, 0, 0));
  EXPECT_EQ(answer, 0);
  EXPECT_EQ(SendMessageW(window.Handle(), WM_GETTEXTLENGTH, 0, 0), 3);
}

TEST(MessageWindow, SeveralLiveAtOnceAsMessageOnlyWindowsAndGoWithTheirOwners) {
  HWND first = nullptr;
  {
    MessageWindow a([](UINT, WPARAM, LPARAM) { return std::optional<LRESULT>{}; });
    MessageWindow b([](UINT, WPARAM, LPARAM) { return std::optional<LRESULT>{}; });
    ASSERT_NE(a.Handle(), nullptr);
    ASSERT_NE(b.Handle(), nullptr);
    EXPECT_NE(a.Handle(), b.Handle());
    first = a.Handle();
    // Message-only windows are found only under HWND_MESSAGE.
    std::vector<HWND> found;
    for (HWND h = nullptr; (h = FindWindowExW(HWND_MESSAGE, h, L"GlimmerdeckMessageWindow", nullptr));)
      found.push_back(h);
    EXPECT_EQ(found.size(), 2u);
    EXPECT_NE(GetAncestor(a.Handle(), GA_PARENT), GetDesktopWindow());
    EXPECT_FALSE(IsWindowVisible(a.Handle()));
  }
  EXPECT_FALSE(IsWindow(first));
}

}  // namespace
}  // namespace gd::win
