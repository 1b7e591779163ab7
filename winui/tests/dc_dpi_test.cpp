// The DC helpers and the DPI helpers.
#include <windows.h>

#include <gtest/gtest.h>

#include "winui/dc.h"
#include "winui/dpi.h"
#include "winui/image_list.h"
#include "winui/tests/test_parent.h"

namespace gd::win {
namespace {

TEST(Dpi, LengthsScaleFromNinetySixDpiToTheNearestPixel) {
  struct Case {
    int length;
    UINT dpi;
    int expected;
  };
  // 7 at 120 DPI is 8.75 and becomes 9; 5 at 144 is 7.5, and the half goes up to 8. The negative
  // length must keep its sign.
  for (const Case c : {Case{100, 96, 100}, Case{100, 144, 150}, Case{7, 120, 9}, Case{5, 144, 8},
                       Case{-4, 192, -8}, Case{0, 288, 0}}) {
    SCOPED_TRACE(std::to_string(c.length) + " at " + std::to_string(c.dpi));
    EXPECT_EQ(ScaleForDpi(c.length, c.dpi), c.expected);
  }
}

TEST(Dpi, AWindowsDpiIsTheScreensWhereTheSystemKeepsNoneForWindows) {
  testing::TestParent window;
  WindowDc screen(nullptr);
  EXPECT_EQ(WindowDpi(window.Handle()), static_cast<UINT>(GetDeviceCaps(screen.Get(), LOGPIXELSX)));
}

TEST(DibSection, GdiDrawingShowsInThePixelsTopRowFirst) {
  DibSection picture(8, 4);
  ASSERT_TRUE(picture);
  MemoryDc dc;
  {
    SelectObjectScope select(dc.Get(), picture.Get());
    RECT top{0, 0, 8, 1};
    GdiObject<HBRUSH> red(CreateSolidBrush(RGB(255, 0, 0)));
    FillRect(dc.Get(), &top, red.Get());
    // GDI may batch its drawing, so it is flushed before the pixels are read directly from memory.
    GdiFlush();
  }
  // A pixel in memory is 0xRRGGBB, while a COLORREF holds red in its lowest byte. The mask drops
  // the top byte, which is not part of the colour.
  EXPECT_EQ(picture.Pixels()[0] & 0xFFFFFF, 0xFF0000u);
  // Index 24 starts the last of the four rows; a bottom-up picture would have the red there.
  EXPECT_EQ(picture.Pixels()[8 * 3] & 0xFFFFFF, 0u);
  EXPECT_FALSE(DibSection(0, 5));
}

TEST(ImageList, PicturesKeepTheirColours) {
  ImageList list(4, 4);
  ASSERT_EQ(list.Add(Bitmap32(4, 4, MakePixel(0, 128, 255))), 0);
  ASSERT_EQ(list.Add(Bitmap32(4, 4, MakePixel(255, 255, 0))), 1);
  EXPECT_EQ(list.Count(), 2);
  DibSection drawn(4, 4);
  MemoryDc dc;
  {
    SelectObjectScope select(dc.Get(), drawn.Get());
    ImageList_Draw(list.Get(), 1, dc.Get(), 0, 0, ILD_NORMAL);
    GdiFlush();
  }
  // Pixel 5 is column 1 of row 1. Yellow would read 0x00FFFF if red and blue were swapped.
  EXPECT_EQ(drawn.Pixels()[5] & 0xFFFFFF, 0xFFFF00u);
}

}  // namespace
}  // namespace gd::win
