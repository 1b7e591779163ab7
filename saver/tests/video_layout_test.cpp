#include "saver/slideshow/video_layout.h"

#include <gtest/gtest.h>

namespace gd {
namespace {

TEST(VideoPanelRect, EachCodeOnA1024x768Screen) {
  // random(n) gives n - 1 here, so random places are the farthest ones.
  const RandomInt last = [](int n) { return n - 1; };
  struct Case {
    int code, vw, vh;
    Rect panel;
  };
  const Case cases[] = {
      {2, 320, 240, {352, 264, 673, 505}},  // own size + 1, centred
      {4, 320, 240, {352, 264, 673, 505}},
      {1, 320, 240, {0, 0, 1024, 768}},
      // Fit(1024, 768, 321, 241) is (0, 0, 1023, 768): 321 / 241 is a little narrower than 4:3.
      {0, 320, 240, {0, 0, 1024, 769}},
      {3, 320, 240, {702, 526, 1023, 767}},  // random(1024 - 321), random(768 - 241)
      {5, 320, 240, {702, 526, 1023, 767}},
      // Larger than the screen: fitted (+1 for codes 2 and 4, exact for 3 and 5).
      {2, 2048, 1536, {0, 0, 1025, 769}},
      {5, 2048, 1536, {0, 0, 1024, 768}},
  };
  for (const Case& c : cases) {
    const Rect r = VideoPanelRect(c.code, 1024, 768, c.vw, c.vh, last);
    EXPECT_EQ(r.left, c.panel.left) << "code " << c.code << " " << c.vw;
    EXPECT_EQ(r.top, c.panel.top) << "code " << c.code << " " << c.vw;
    EXPECT_EQ(r.right, c.panel.right) << "code " << c.code << " " << c.vw;
    EXPECT_EQ(r.bottom, c.panel.bottom) << "code " << c.code << " " << c.vw;
  }
}

TEST(VideoPanelRect, RandomPlacesStayOnTheScreen) {
  int calls = 0;
  const RandomInt first = [&calls](int) {
    ++calls;
    return 0;
  };
  const Rect r = VideoPanelRect(3, 800, 600, 320, 240, first);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 0);
  EXPECT_EQ(r.Width(), 321);
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace gd
