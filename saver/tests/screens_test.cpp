// The show's screens follow the monitors: a screen whose monitor stayed keeps
// its window and picture, the main window moves to the new primary, a new
// monitor gets a window of its own exactly over it, a monitor that went takes
// its window along.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "saver/window/screen_surface.h"

namespace gd {
namespace {

Rect Area(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }

Rect WindowArea(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return {r.left, r.top, r.right, r.bottom};
}

struct MainWindow {
  HWND hwnd = nullptr;
  MainWindow() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"GdScreensTestMain";
    RegisterClassW(&wc);
    hwnd = CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr, wc.hInstance,
                           nullptr);
  }
  ~MainWindow() { DestroyWindow(hwnd); }
};

// Paints each new screen in a colour of its own and records which it painted.
struct Painter {
  std::vector<Rect> painted;
  Screens::PaintScreen Paint() {
    return [this](ScreenSurface& screen) {
      painted.push_back(screen.area);
      screen.background.SetSize(screen.Width(), screen.Height(), MakePixel(0, 0, 200));
      screen.picture = screen.background;
    };
  }
};

TEST(Screens, EachMonitorGetsAWindowExactlyOverItAtItsOwnSize) {
  MainWindow main;
  Screens screens;
  screens.SetMain(main.hwnd, Area(0, 0, 400, 300), main.hwnd);
  ASSERT_TRUE(screens.AddMonitor(Area(-320, -40, 320, 240)));
  ASSERT_TRUE(screens.AddMonitor(Area(460, 20, 200, 100)));  // a gap beside the primary
  ASSERT_EQ(screens.Count(), 3);
  EXPECT_EQ(screens.Areas(), (std::vector<Rect>{Area(0, 0, 400, 300), Area(-320, -40, 320, 240), Area(460, 20, 200, 100)}));
  for (int i = 1; i < 3; ++i) {
    EXPECT_EQ(WindowArea(screens[i].window), screens[i].area) << "screen " << i;
    EXPECT_FALSE(IsWindowVisible(screens[i].window)) << "shown only with the main window";
    EXPECT_EQ(screens[i].picture.Width(), screens[i].Width());
    EXPECT_EQ(screens[i].picture.Height(), screens[i].Height());
    EXPECT_GT(screens[i].dpi, 0);
  }
  screens.ShowMonitors();
  EXPECT_TRUE(IsWindowVisible(screens[1].window));
  EXPECT_TRUE(IsWindowVisible(screens[2].window));
}

TEST(Screens, RearrangingKeepsTheScreensOfMonitorsThatStayed) {
  MainWindow main;
  Screens screens;
  screens.SetMain(main.hwnd, Area(0, 0, 400, 300), main.hwnd);
  ASSERT_TRUE(screens.AddMonitor(Area(400, 0, 320, 240)));
  ASSERT_TRUE(screens.AddMonitor(Area(-200, 0, 200, 150)));
  screens.ShowMonitors();
  screens[2].picture.SetSize(200, 150, MakePixel(9, 9, 9));
  const HWND removed = screens[1].window;
  const HWND stayed = screens[2].window;

  // The middle monitor went and a new one came; the primary stayed.
  Painter painter;
  const std::vector<Rect> now{Area(0, 0, 400, 300), Area(-200, 0, 200, 150), Area(400, 50, 500, 200)};
  screens.Rearrange(now, painter.Paint());
  ASSERT_EQ(screens.Areas(), now);
  EXPECT_EQ(screens.Main().window, main.hwnd);
  EXPECT_EQ(screens[1].window, stayed);
  EXPECT_EQ(screens[1].picture.At(0, 0), MakePixel(9, 9, 9)) << "its picture stays";
  EXPECT_FALSE(IsWindow(removed)) << "the window of the monitor that went is gone";
  EXPECT_EQ(WindowArea(screens[2].window), now[2]);
  EXPECT_TRUE(IsWindowVisible(screens[2].window));
  EXPECT_EQ(screens[2].picture.Width(), 500);
  EXPECT_EQ(painter.painted, (std::vector<Rect>{now[2]})) << "only the new screen is painted";

  // The primary changed its resolution: the main window follows it.
  const std::vector<Rect> resized{Area(0, 0, 320, 200), Area(-200, 0, 200, 150)};
  screens.Rearrange(resized, painter.Paint());
  ASSERT_EQ(screens.Areas(), resized);
  EXPECT_EQ(WindowArea(main.hwnd), resized[0]);
  EXPECT_EQ(screens.Main().picture.Width(), 320);
  EXPECT_EQ(screens.Main().picture.At(0, 0), MakePixel(0, 0, 200));
  EXPECT_EQ(screens[1].window, stayed);
}

}  // namespace
}  // namespace gd
