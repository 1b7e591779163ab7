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
#include "saver/ss_window.h"

namespace gd {
namespace {

// A 24-bit BMP, left half red, right half blue.
std::vector<uint8_t> SplitPreviewBmp(int w, int h) {
  const int rowBytes = (w * 3 + 3) & ~3;
  std::vector<uint8_t> bmp(54 + static_cast<size_t>(rowBytes) * h, 0);
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bmp[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  bmp[0] = 'B';
  bmp[1] = 'M';
  put32(2, static_cast<uint32_t>(bmp.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(w));
  put32(22, static_cast<uint32_t>(h));
  bmp[26] = 1;
  bmp[28] = 24;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &bmp[54 + static_cast<size_t>(y) * rowBytes + x * 3];  // blue, green, red
      if (x < w / 2) p[2] = 255;
      else p[0] = 255;
    }
  return bmp;
}

std::filesystem::path WriteScreensaver(const std::vector<uint8_t>& preview, bool withPackage) {
  static int counter = 0;
  const auto path = std::filesystem::temp_directory_path() / ("gd-preview-" + std::to_string(++counter) + ".scr");
  std::ifstream stubFile(GD_SAVER_EXE, std::ios::binary);
  const std::vector<uint8_t> stub{std::istreambuf_iterator<char>(stubFile), std::istreambuf_iterator<char>()};
  OutputFile out = OutputFile::Create(path);
  EXPECT_TRUE(out.Write(stub));
  if (withPackage) {
    PackageWriter w(out, path.string() + "IMG.tmp", path.string() + "MD.tmp");
    w.WritePreview(preview);
    w.BeginItems(0);
    w.EndItems();
    w.BeginMasks(0);
    w.EndMasks();
    w.BeginSounds(0);
    w.EndSounds();
    w.BeginMusic(0);
    w.EndMusic();
    TSCVarSizeInfo texts;
    texts.texts[0] = "Preview Test";
    w.Finish({}, texts);
  }
  EXPECT_TRUE(out.Close());
  return path;
}

struct ParentWindow {
  HWND hwnd = nullptr;
  ParentWindow() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"GdTestDisplaySettings";
    RegisterClassW(&wc);
    hwnd = CreateWindowExW(0, wc.lpszClassName, L"Display Settings Monitor", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300,
                           nullptr, nullptr, wc.hInstance, nullptr);
  }
  ~ParentWindow() { DestroyWindow(hwnd); }
};

// The child's client area as printed by the system, 0x00RRGGBB per pixel.
std::vector<uint32_t> PrintChild(HWND child, int w, int h) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = w;
  info.bmiHeader.biHeight = -h;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP dib = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(dc, dib);
  PatBlt(dc, 0, 0, w, h, WHITENESS);
  PrintWindow(child, dc, PW_CLIENTONLY);
  GdiFlush();
  std::vector<uint32_t> pixels(static_cast<const uint32_t*>(bits), static_cast<const uint32_t*>(bits) + w * h);
  SelectObject(dc, old);
  DeleteObject(dib);
  DeleteDC(dc);
  for (uint32_t& p : pixels) p &= 0xFFFFFF;
  return pixels;
}

TEST(PreviewWindow, ShowsThePreviewPictureStretchedInA152By112Child) {
  ParentWindow parent;
  ASSERT_TRUE(parent.hwnd);
  const auto scr = WriteScreensaver(SplitPreviewBmp(76, 56), true);
  {
    TSSWindow window({RunMode::kPreview, reinterpret_cast<uintptr_t>(parent.hwnd)}, scr.wstring(), StartupClock());
    ASSERT_TRUE(window.FormCreate());
    HWND child = window.Handle();
    EXPECT_EQ(GetParent(child), parent.hwnd);
    RECT r{};
    GetClientRect(child, &r);
    ASSERT_EQ(r.right, 152);
    ASSERT_EQ(r.bottom, 112);
    const auto px = PrintChild(child, 152, 112);
    EXPECT_EQ(px[56 * 152 + 20], 0xFF0000u);
    EXPECT_EQ(px[56 * 152 + 130], 0x0000FFu);
    EXPECT_EQ(px[1 * 152 + 1], 0xFF0000u);
    EXPECT_EQ(px[110 * 152 + 150], 0x0000FFu);
  }
  // The unpacked picture is deleted right after loading.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::temp_directory_path() / "SSIMG.BMP"));
  std::filesystem::remove(scr);
}

TEST(PreviewWindow, StaysBlackForADamagedPackage) {
  ParentWindow parent;
  const auto scr = WriteScreensaver({}, false);
  TSSWindow window({RunMode::kPreview, reinterpret_cast<uintptr_t>(parent.hwnd)}, scr.wstring(), StartupClock());
  ASSERT_TRUE(window.FormCreate());
  for (uint32_t p : PrintChild(window.Handle(), 152, 112)) ASSERT_EQ(p, 0u);
  std::filesystem::remove(scr);
}

TEST(PreviewWindow, EndsWithoutAWindowToLiveIn) {
  TSSWindow window({RunMode::kPreview, 0}, L"Z:\\nonexistent.scr", StartupClock());
  EXPECT_FALSE(window.FormCreate());
  EXPECT_EQ(window.Handle(), nullptr);
}

}  // namespace
}  // namespace gd
