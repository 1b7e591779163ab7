// The preview: the runtime's window as a 152 x 112 child of the display
// settings' window, showing the package's preview picture stretched. The parent
// lives in this process so the child's pixels can be printed and read.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "package/package_writer.h"
#include "draw/bmp_encode.h"
#include "saver/app/screensaver_window.h"
#include "saver/tests/screensaver_fixture.h"
#include "win/bitmap_info.h"

namespace gd {
namespace {

// A BMP file, left half red, right half blue.
std::vector<uint8_t> SplitPreviewBmp(int w, int h) {
  // Blue fills everything first and red then covers the left: at width 76, columns 0 to 37 are red
  // and 38 to 75 blue.
  Bitmap32 picture(w, h, MakePixel(0, 0, 255));
  picture.FillRect({0, 0, w / 2, h}, MakePixel(255, 0, 0));
  return EncodeBmp24(picture);
}

std::filesystem::path WriteScreensaver(const std::vector<uint8_t>& preview, bool withPackage) {
  // Gives each call its own file name, so the tests in this process do not overwrite each other's
  // screensaver.
  static int counter = 0;
  return testing::WriteScreensaver("gd-preview-" + std::to_string(++counter) + ".scr", "Preview Test", preview,
                                   withPackage);
}

// Declare it before the ScreensaverWindow in a test: destroying a parent also destroys its
// children, so it has to go last.
struct ParentWindow {
  HWND hwnd = nullptr;
  ParentWindow() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"GdTestDisplaySettings";
    // From the second instance on this fails because the class exists already, and the window is
    // created from the earlier registration.
    RegisterClassW(&wc);
    hwnd = CreateWindowExW(0, wc.lpszClassName, L"Display Settings Monitor", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300,
                           nullptr, nullptr, wc.hInstance, nullptr);
  }
  ~ParentWindow() { DestroyWindow(hwnd); }
};

// The child's client area as printed by the system, 0x00RRGGBB per pixel.
std::vector<uint32_t> PrintChild(HWND child, int w, int h) {
  // Top-down rows put pixel (x, y) at index y * w + x, which the tests rely on.
  const BITMAPINFO info = win::TopDownBitmapInfo(w, h);
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP dib = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(dc, dib);
  // White first, so that a print that draws nothing cannot pass for a black preview.
  PatBlt(dc, 0, 0, w, h, WHITENESS);
  PrintWindow(child, dc, PW_CLIENTONLY);
  // GDI may batch its drawing, which must be finished before the bits are read directly.
  GdiFlush();
  // Copied out because the bits go away with the bitmap.
  std::vector<uint32_t> pixels(static_cast<const uint32_t*>(bits), static_cast<const uint32_t*>(bits) + w * h);
  SelectObject(dc, old);
  DeleteObject(dib);
  DeleteDC(dc);
  // GDI leaves the top byte without a dependable value, so it is cleared before colours are
  // compared.
  for (uint32_t& p : pixels) p &= 0xFFFFFF;
  return pixels;
}

TEST(PreviewWindow, ShowsThePreviewPictureStretchedInA152By112Child) {
  ParentWindow parent;
  ASSERT_TRUE(parent.hwnd);
  // Half of 152 x 112 in both directions, so stretching doubles it and moves the colour edge to
  // column 76.
  const auto scr = WriteScreensaver(SplitPreviewBmp(76, 56), true);
  {
    ScreensaverWindow window({RunMode::kPreview, reinterpret_cast<uintptr_t>(parent.hwnd)}, scr.wstring(), StartupClock());
    ASSERT_TRUE(window.Start());
    HWND child = window.Handle();
    EXPECT_EQ(GetParent(child), parent.hwnd);
    RECT r{};
    GetClientRect(child, &r);
    ASSERT_EQ(r.right, 152);
    ASSERT_EQ(r.bottom, 112);
    const auto px = PrintChild(child, 152, 112);
    // Row 56, column 20, index 8532: well left of the edge, as column 130 is well right of it.
    EXPECT_EQ(px[56 * 152 + 20], 0xFF0000u);
    EXPECT_EQ(px[56 * 152 + 130], 0x0000FFu);
    EXPECT_EQ(px[1 * 152 + 1], 0xFF0000u);
    // Column 150, row 110 lies outside an unstretched 76 x 56 picture, so blue here shows that the
    // whole child is filled.
    EXPECT_EQ(px[110 * 152 + 150], 0x0000FFu);
  }
  // The unpacked picture is deleted right after loading.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::temp_directory_path() / "SSIMG.BMP"));
  std::filesystem::remove(scr);
}

TEST(PreviewWindow, StaysBlackForADamagedPackage) {
  ParentWindow parent;
  const auto scr = WriteScreensaver({}, false);
  ScreensaverWindow window({RunMode::kPreview, reinterpret_cast<uintptr_t>(parent.hwnd)}, scr.wstring(), StartupClock());
  // Unlike a missing parent, a missing package does not end the preview: Start succeeds and the
  // window stays.
  ASSERT_TRUE(window.Start());
  // ASSERT stops at the first wrong pixel instead of reporting up to 17,024 of them.
  for (uint32_t p : PrintChild(window.Handle(), 152, 112)) ASSERT_EQ(p, 0u);
  std::filesystem::remove(scr);
}

TEST(PreviewWindow, EndsWithoutAWindowToLiveIn) {
  // A parent handle of zero leaves nowhere to create the child, so Start returns false and the
  // handle stays null.
  ScreensaverWindow window({RunMode::kPreview, 0}, L"Z:\\nonexistent.scr", StartupClock());
  EXPECT_FALSE(window.Start());
  EXPECT_EQ(window.Handle(), nullptr);
}

}  // namespace
}  // namespace gd
