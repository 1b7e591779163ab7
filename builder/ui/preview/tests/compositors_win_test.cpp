// The compositors over real files decoded by the system: pictures of each kind
// land where their code puts them, a mask and a GIF's transparent colour cut them,
// and a file that cannot be read gives the failure with its message box.
#include "builder/ui/preview/compositors_win.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <utility>

#include "win/com.h"

namespace gd {
namespace {

constexpr Pixel32 kRed = MakePixel(255, 0, 0);
constexpr Pixel32 kBlue = MakePixel(0, 0, 255);
constexpr Pixel32 kGreen = MakePixel(0, 255, 0);
constexpr Color kGreenColour = RgbColor(0, 255, 0);

std::wstring Fixture(const char* name) {
  const std::string path = std::string(GD_FIXTURES) + "/" + name;
  return std::wstring(path.begin(), path.end());
}

const RandomInt kNoRandom = [](int) { return 0; };

ItemFileOptions Options(int code, double scale = 0, int adjustments = 0, std::wstring mask = {}) {
  ItemFileOptions options;
  options.code = code;
  options.scale = scale;
  options.adjustments = adjustments;
  options.maskFile = std::move(mask);
  return options;
}

// A JPEG's red is red within its compression's error.
bool NearlyRed(Pixel32 p) { return PixelRed(p) > 235 && PixelGreen(p) < 20 && PixelBlue(p) < 20; }

class CompositorFiles : public ::testing::Test {
 protected:
  win::ComScope com_;
};

TEST_F(CompositorFiles, APngFitsTheScreenInItsFittedRectangle) {
  Bitmap32 screen(1024, 768, kGreen);
  const CompositorResult result = DrawItemFile(screen, 1024, 768, Fixture("halves.png"), Options(0), kNoRandom);
  EXPECT_TRUE(result.pictureOpened);
  EXPECT_EQ(result.itemRect, (Rect{0, 128, 1024, 640}));
  EXPECT_EQ(screen.At(10, 130), kRed);
  EXPECT_EQ(screen.At(1013, 637), kBlue);
  EXPECT_EQ(screen.At(512, 127), kGreen);
  EXPECT_EQ(screen.At(512, 640), kGreen);
}

TEST_F(CompositorFiles, OwnSizeScaledByTheFactorAndCentred) {
  Bitmap32 screen(1024, 768, kGreen);
  const CompositorResult result =
      DrawItemFile(screen, 1024, 768, Fixture("halves.png"), Options(2, 0.25), kNoRandom);
  EXPECT_EQ(result.itemRect, (Rect{462, 359, 562, 409}));
  EXPECT_EQ(screen.At(463, 360), kRed);
  EXPECT_EQ(screen.At(560, 407), kBlue);
  EXPECT_EQ(screen.At(461, 380), kGreen);
  EXPECT_EQ(screen.At(562, 380), kGreen);
}

TEST_F(CompositorFiles, AJpegRendersInTheMediaPagesSmallPreview) {
  const FittedPicture fitted = RenderFitted(Fixture("red.jpg"), 109, 81, kGreenColour);
  EXPECT_TRUE(fitted.pictureOpened);
  ASSERT_EQ(fitted.picture.Width(), 109);
  ASSERT_EQ(fitted.picture.Height(), 81);
  // 400 x 200 fitted into 109 x 81: 109 x 54 at (0, 13).
  EXPECT_TRUE(NearlyRed(fitted.picture.At(1, 14)));
  EXPECT_TRUE(NearlyRed(fitted.picture.At(107, 65)));
  EXPECT_EQ(fitted.picture.At(54, 12), kGreen);
  EXPECT_EQ(fitted.picture.At(54, 67), kGreen);
}

TEST_F(CompositorFiles, MaskAndTransparentColourCutThePicture) {
  // The mask keeps the left half of the stretched picture (its red half).
  Bitmap32 masked(100, 60, kGreen);
  DrawItemFile(masked, 100, 60, Fixture("halves.png"), Options(1, 0, 0, Fixture("left_mask.png")), kNoRandom);
  EXPECT_EQ(masked.At(10, 30), kRed);
  EXPECT_EQ(masked.At(90, 30), kGreen);
  // The GIF's transparent left half shows the background; mirrored, the hole moves right.
  Bitmap32 gif(100, 60, kBlue);
  const CompositorResult result = DrawItemFile(gif, 100, 60, Fixture("hole.gif"), Options(2), kNoRandom);
  ASSERT_EQ(result.itemRect, (Rect{30, 20, 70, 40}));
  EXPECT_EQ(gif.At(35, 30), kBlue);
  EXPECT_EQ(gif.At(65, 30), kRed);
  Bitmap32 mirrored(100, 60, kBlue);
  DrawItemFile(mirrored, 100, 60, Fixture("hole.gif"), Options(2, 0, 1), kNoRandom);
  EXPECT_EQ(mirrored.At(35, 30), kRed);
  EXPECT_EQ(mirrored.At(65, 30), kBlue);
}

TEST_F(CompositorFiles, TilesCoverTheScreen) {
  Bitmap32 screen(1024, 768, kGreen);
  const CompositorResult result = DrawTiledFile(screen, 1024, 768, Fixture("halves.png"));
  EXPECT_TRUE(result.pictureOpened);
  EXPECT_EQ(result.itemRect, (Rect{0, 0, 1024, 768}));
  for (int y = 0; y < 768; y += 7) {
    for (int x = 0; x < 1024; x += 5) ASSERT_EQ(screen.At(x, y), x % 400 < 200 ? kRed : kBlue) << x << "," << y;
  }
}

TEST_F(CompositorFiles, AnUnreadableFileIsAFailureAndDrawsNothing) {
  for (const char* name : {"broken.jpg", "missing.png"}) {
    SCOPED_TRACE(name);
    Bitmap32 screen(64, 48, kGreen);
    const CompositorResult item = DrawItemFile(screen, 80, 60, Fixture(name), Options(0), kNoRandom);
    EXPECT_FALSE(item.pictureOpened);
    ASSERT_EQ(screen.Width(), 80);
    EXPECT_EQ(screen.At(30, 30), kGreen);
    EXPECT_FALSE(DrawTiledFile(screen, 80, 60, Fixture(name)).pictureOpened);
    const FittedPicture fitted = RenderFitted(Fixture(name), 109, 81, kGreenColour);
    EXPECT_FALSE(fitted.pictureOpened);
    EXPECT_EQ(fitted.picture, Bitmap32(109, 81, kGreen));
  }
}

// The report as the user sees it: a message box captioned with the application
// title, the message and the error icon. A second thread waits until the box
// shows both its text and its icon (a box is found before its controls are
// filled in), then closes it.
TEST_F(CompositorFiles, TheFailureIsReportedWithTheErrorIcon) {
  EXPECT_EQ(CouldNotOpenImageMessage(), "Glimmerdeck 4 could not open the image.");
  std::wstring text;
  bool errorIcon = false;
  std::atomic<bool> found{false};
  std::thread reader([&] {
    const HICON error = LoadIconW(nullptr, IDI_ERROR);
    const DWORD deadline = GetTickCount() + 20000;
    HWND box = nullptr;
    while (static_cast<LONG>(deadline - GetTickCount()) > 0) {
      box = FindWindowW(L"#32770", L"Glimmerdeck 4");
      if (box) {
        text.clear();
        errorIcon = false;
        for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
          wchar_t className[32] = {};
          GetClassNameW(child, className, 32);
          if (std::wstring(className) != L"Static") continue;
          if (reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0)) == error) errorIcon = true;
          wchar_t caption[200] = {};
          GetWindowTextW(child, caption, 200);
          if (caption[0] != 0) text = caption;
        }
        if (errorIcon && !text.empty()) break;
      }
      Sleep(10);
    }
    found = box != nullptr;
    if (box) PostMessageW(box, WM_COMMAND, IDOK, 0);
  });
  ReportCouldNotOpenImage(nullptr);
  reader.join();
  ASSERT_TRUE(found) << "no message box appeared";
  EXPECT_EQ(text, L"Glimmerdeck 4 could not open the image.");
  EXPECT_TRUE(errorIcon);
}

}  // namespace
}  // namespace gd
