// The media list's stock thumbnails as a window paints them: each framed, with a
// real symbol, no two alike, and on screen exactly as made. The window's picture
// is kept as stock_thumbnails.bmp beside the test program for a look.
#include "builder/ui/media_list/stock_thumbnails.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "draw/bmp_encode.h"
#include "winui/bitmap_paint.h"
#include "winui/dc.h"
#include "winui/window.h"

namespace gd {
namespace {

constexpr StockThumbnail kKinds[] = {StockThumbnail::kVideo, StockThumbnail::kFlash, StockThumbnail::kWaiting, StockThumbnail::kUnreadable};
constexpr int kGap = 8;

TEST(StockThumbnails, EachIsAFramedPictureWithASymbol) {
  for (const StockThumbnail kind : kKinds) {
    SCOPED_TRACE(static_cast<int>(kind));
    const Bitmap32& thumbnail = StockThumbnailPicture(kind);
    ASSERT_EQ(thumbnail.Width(), kThumbnailWidth);
    ASSERT_EQ(thumbnail.Height(), kThumbnailHeight);
    for (const Pixel32 p : thumbnail.Pixels()) ASSERT_EQ(PixelAlpha(p), 255);
    // The frame: one edge colour all round, the same for every kind.
    const Pixel32 edge = thumbnail.At(0, 0);
    for (int x = 0; x < kThumbnailWidth; ++x) {
      ASSERT_EQ(thumbnail.At(x, 0), edge);
      ASSERT_EQ(thumbnail.At(x, kThumbnailHeight - 1), edge);
    }
    for (int y = 0; y < kThumbnailHeight; ++y) {
      ASSERT_EQ(thumbnail.At(0, y), edge);
      ASSERT_EQ(thumbnail.At(kThumbnailWidth - 1, y), edge);
    }
    EXPECT_EQ(edge, StockThumbnailPicture(StockThumbnail::kVideo).At(0, 0));
    // The symbol: a shaded picture covering a good part of the middle, where the
    // face would otherwise be one grey per row.
    std::set<Pixel32> colours;
    int changed = 0;
    for (int y = 7; y < 47; ++y) {
      for (int x = 16; x < 56; ++x) {
        colours.insert(thumbnail.At(x, y));
        if (thumbnail.At(x, y) != thumbnail.At(3, y)) ++changed;
      }
    }
    EXPECT_GT(colours.size(), 20u);
    EXPECT_GT(changed, 40 * 40 / 5);
  }
  for (size_t a = 0; a < std::size(kKinds); ++a) {
    for (size_t b = a + 1; b < std::size(kKinds); ++b) {
      EXPECT_FALSE(StockThumbnailPicture(kKinds[a]) == StockThumbnailPicture(kKinds[b])) << a << " and " << b;
    }
  }
}

// A window showing the four in their stock order on the list's white.
class ThumbnailWindow : public win::Window {
 public:
  ThumbnailWindow() {
    Create(L"GdStockThumbnailTest", WS_EX_TOPMOST, WS_POPUP | WS_VISIBLE, L"Stock thumbnails", 20, 20, Width(),
           kThumbnailHeight + 2 * kGap, nullptr);
  }
  static int Width() { return 4 * (kThumbnailWidth + kGap) + kGap; }

 protected:
  void OnPaint(HDC dc, const PAINTSTRUCT&) override {
    RECT client;
    GetClientRect(Handle(), &client);
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    for (int i = 0; i < 4; ++i) {
      win::PaintBitmap32(dc, kGap + i * (kThumbnailWidth + kGap), kGap, StockThumbnailPicture(kKinds[i]));
    }
  }
};

TEST(StockThumbnails, AreMadeAtTheListsDpi) {
  const Bitmap32& large = StockThumbnailPicture(StockThumbnail::kWaiting, 144);
  EXPECT_EQ(large.Width(), 108);
  EXPECT_EQ(large.Height(), 81);
  EXPECT_EQ(StockThumbnailPicture(StockThumbnail::kWaiting).Width(), kThumbnailWidth);
}

TEST(StockThumbnails, AWindowShowsThemAsMade) {
  ThumbnailWindow window;
  ASSERT_NE(window.Handle(), nullptr);
  UpdateWindow(window.Handle());
  const int width = ThumbnailWindow::Width();
  const int height = kThumbnailHeight + 2 * kGap;
  // What the window shows, read from its own device context.
  const win::DibSection shot(width, height);
  const win::MemoryDc memory;
  ASSERT_TRUE(shot);
  {
    const win::WindowDc screen(window.Handle());
    win::SelectObjectScope selected(memory.Get(), shot.Get());
    ASSERT_TRUE(BitBlt(memory.Get(), 0, 0, width, height, screen.Get(), 0, 0, SRCCOPY));
    GdiFlush();
  }
  Bitmap32 shown(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) shown.Set(x, y, WithAlpha(shot.Pixels()[y * width + x], 255));
  }
  const std::vector<uint8_t> bmp = EncodeBmp24(shown);
  std::ofstream(std::string(GD_SHOTS) + "/stock_thumbnails.bmp", std::ios::binary)
      .write(reinterpret_cast<const char*>(bmp.data()), static_cast<std::streamsize>(bmp.size()));
  for (int i = 0; i < 4; ++i) {
    const Bitmap32& made = StockThumbnailPicture(kKinds[i]);
    const int left = kGap + i * (kThumbnailWidth + kGap);
    for (int y = 0; y < kThumbnailHeight; ++y) {
      for (int x = 0; x < kThumbnailWidth; ++x) {
        ASSERT_EQ(shown.At(left + x, kGap + y), made.At(x, y)) << "thumbnail " << i << " at " << x << "," << y;
      }
    }
  }
  EXPECT_EQ(shown.At(kGap / 2, kGap / 2), MakePixel(255, 255, 255));
}

}  // namespace
}  // namespace gd
