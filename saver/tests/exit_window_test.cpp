// The exit banner runs its own message loop; a quit that arrives while it shows
// belongs to the program's loop and must reach it.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>

#include "draw/bitmap32.h"
#include "saver/exit/exit_window.h"

namespace gd {
namespace {

constexpr int kQuitCode = 7;
constexpr UINT kGiveUpMs = 10000;

HWND VisibleBanner() {
  HWND banner = FindWindowW(L"TExitWindow", nullptr);
  return banner && IsWindowVisible(banner) ? banner : nullptr;
}

TEST(ExitWindow, AQuitWhileTheBannerShowsClosesItAndReachesTheProgramsLoop) {
  // Once the banner shows, the program is asked to end.
  const UINT_PTR quitTimer = SetTimer(nullptr, 0, 20, [](HWND, UINT, UINT_PTR id, DWORD) {
    if (!VisibleBanner()) return;
    KillTimer(nullptr, id);
    PostQuitMessage(kQuitCode);
  });
  // Bounds the test should the banner never see the quit.
  const UINT_PTR giveUpTimer = SetTimer(nullptr, 0, kGiveUpMs, [](HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    if (HWND banner = VisibleBanner()) PostMessageW(banner, WM_CLOSE, 0, 0);
  });
  ASSERT_NE(quitTimer, 0u);
  ASSERT_NE(giveUpTimer, 0u);

  {
    ExitWindow window;
    const DWORD start = GetTickCount();
    window.ShowModal(Bitmap32(120, 80, MakePixel(255, 128, 0)), std::nullopt);
    EXPECT_LT(GetTickCount() - start, kGiveUpMs) << "the banner did not end on the quit";
    EXPECT_EQ(VisibleBanner(), nullptr) << "the banner goes with the quit";
  }
  KillTimer(nullptr, quitTimer);
  KillTimer(nullptr, giveUpTimer);

  // The program's own loop: the quit comes out of it with its exit code.
  MSG msg;
  std::optional<WPARAM> quit;
  while (!quit && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) quit = msg.wParam;
    else DispatchMessageW(&msg);
  }
  ASSERT_TRUE(quit.has_value()) << "the quit was swallowed";
  EXPECT_EQ(*quit, static_cast<WPARAM>(kQuitCode));
}

}  // namespace
}  // namespace gd
