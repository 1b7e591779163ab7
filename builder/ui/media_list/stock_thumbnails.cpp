/*
 * Builds the four stock pictures for a DPI on first use and serves them from a static map
 * afterwards. Make draws a shaded frame, copies it into a GDI bitmap, has the icon blended over it
 * there and copies the result back.
 */
#include "builder/ui/media_list/stock_thumbnails.h"

#include <windows.h>

#include <array>
#include <map>

#include "builder/ui/art/art_ids.h"
#include "builder/ui/frame_art.h"
#include "winui/dc.h"
#include "winui/dpi.h"

namespace gd {

namespace {

// Drawn on the list's white like a photo's mount: a grey edge, a white inner
// line and a face that darkens slightly towards the bottom.
constexpr Pixel32 kEdge = MakePixel(160, 160, 160);
constexpr Pixel32 kInnerLine = MakePixel(255, 255, 255);
// In pixels at 96 DPI, like the thumbnail size; Make scales all three alike.
constexpr int kSymbolSize = 40;

Bitmap32 Frame(int width, int height) {
  Bitmap32 frame(width, height, kEdge);
  frame.FillRect({1, 1, width - 1, height - 1}, kInnerLine);
  for (int y = 2; y < height - 2; ++y) {
    // Runs from 250 in the first face row to 232 in the last: at height 54, y = 51 gives 250 - 18
    // * 49 / 49.
    const auto shade = static_cast<uint8_t>(250 - 18 * (y - 2) / (height - 5));
    frame.FillRect({2, y, width - 2, y + 1}, MakePixel(shade, shade, shade));
  }
  return frame;
}

// The kind's icon drawn over the frame's middle, blended by its own alpha.
Bitmap32 Make(StockThumbnail kind, UINT dpi) {
  const int width = win::ScaleForDpi(kThumbnailWidth, dpi);
  const int height = win::ScaleForDpi(kThumbnailHeight, dpi);
  const int symbol = win::ScaleForDpi(kSymbolSize, dpi);
  static const wchar_t* const kStandIns[kStockKindCount] = {IDI_WINLOGO, IDI_APPLICATION, IDI_INFORMATION,
                                                            IDI_ERROR};
  // The enum's value indexes both `kStandIns` and the icon ids from IDI_THUMB_FIRST, so all three
  // must keep the same order.
  const int index = static_cast<int>(kind);
  Bitmap32 thumbnail = Frame(width, height);
  const OwnedIcon icon = ProgramIcon(IDI_THUMB_FIRST + index, kStandIns[index], symbol);
  const win::DibSection dib(width, height);
  const win::MemoryDc dc;
  // Without an icon or a GDI object the plain frame is still a usable picture.
  if (!icon || !dib || !dc.Get()) return thumbnail;
  auto pixels = thumbnail.Pixels();
  std::copy(pixels.begin(), pixels.end(), dib.Pixels());
  {
    win::SelectObjectScope selected(dc.Get(), dib.Get());
    // Centred: at 96 DPI the 40-pixel symbol starts at (16, 7).
    DrawIconEx(dc.Get(), (width - symbol) / 2, (height - symbol) / 2, icon.get(), symbol, symbol, 0, nullptr,
               DI_NORMAL);
    // GDI may batch drawing calls; they must be finished before the pixels are read directly.
    GdiFlush();
  }
  std::copy(dib.Pixels(), dib.Pixels() + pixels.size(), pixels.begin());
  // Drawing through GDI can leave other alpha values behind, and the picture has to be opaque.
  thumbnail.SetAlpha(255);
  return thumbnail;
}

}  // namespace

const Bitmap32& StockThumbnailPicture(StockThumbnail kind, UINT dpi) {
  // Map nodes stay put, so references returned earlier remain valid when another DPI is added.
  static std::map<UINT, std::array<Bitmap32, kStockKindCount>> made;
  auto found = made.find(dpi);
  if (found == made.end()) {
    found = made.emplace(dpi, std::array<Bitmap32, kStockKindCount>{
                                  Make(StockThumbnail::kVideo, dpi), Make(StockThumbnail::kFlash, dpi),
                                  Make(StockThumbnail::kWaiting, dpi), Make(StockThumbnail::kUnreadable, dpi)})
                .first;
  }
  const int index = static_cast<int>(kind);
  // A value outside the enum shows the unreadable picture instead of indexing past the array.
  return found->second[index >= 0 && index < kStockKindCount ? index : static_cast<int>(StockThumbnail::kUnreadable)];
}

}  // namespace gd
