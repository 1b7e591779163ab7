/*
 * Builds a small framed picture for each stock kind by drawing an icon over a shaded frame, and
 * hands out references to the kept results. The pixels go from the bitmap into a DIB section,
 * where GDI can draw, and back again.
 */
#include "builder/ui/stock_thumbnails.h"

#include <windows.h>

#include <array>

#include "builder/ui/art/art_ids.h"
#include "builder/ui/frame_art.h"
#include "winui/dc.h"

namespace gd {

namespace {

// Drawn on the list's white like a photo's mount: a grey edge, a white inner
// line and a face that darkens slightly towards the bottom.
constexpr Pixel32 kEdge = MakePixel(160, 160, 160);
constexpr Pixel32 kInnerLine = MakePixel(255, 255, 255);
constexpr int kSymbolSize = 40;

Bitmap32 Frame() {
  Bitmap32 frame(kThumbnailWidth, kThumbnailHeight, kEdge);
  frame.FillRect({1, 1, kThumbnailWidth - 1, kThumbnailHeight - 1}, kInnerLine);
  for (int y = 2; y < kThumbnailHeight - 2; ++y) {
    // The multiplication comes before the integer division: with a height of 54 the shade runs
    // from 250 at y = 2 to 250 - 18 * 49 / 49 = 232 at y = 51.
    const auto shade = static_cast<uint8_t>(250 - 18 * (y - 2) / (kThumbnailHeight - 5));
    frame.FillRect({2, y, kThumbnailWidth - 2, y + 1}, MakePixel(shade, shade, shade));
  }
  return frame;
}

// The kind's icon drawn over the frame's middle, blended by its own alpha.
Bitmap32 Make(StockKind kind) {
  static const wchar_t* const kStandIns[kStockKindCount] = {IDI_WINLOGO, IDI_APPLICATION, IDI_INFORMATION,
                                                            IDI_ERROR};
  const int index = static_cast<int>(kind);
  Bitmap32 thumbnail = Frame();
  const OwnedIcon icon = ProgramIcon(IDI_THUMB_FIRST + index, kStandIns[index], kSymbolSize);
  const win::DibSection dib(kThumbnailWidth, kThumbnailHeight);
  const win::MemoryDc dc;
  // Without an icon or a drawing surface the plain frame still serves as the thumbnail.
  if (!icon || !dib || !dc.Get()) return thumbnail;
  auto pixels = thumbnail.Pixels();
  std::copy(pixels.begin(), pixels.end(), dib.Pixels());
  {
    win::SelectObjectScope selected(dc.Get(), dib.Get());
    DrawIconEx(dc.Get(), (kThumbnailWidth - kSymbolSize) / 2, (kThumbnailHeight - kSymbolSize) / 2, icon.get(),
               kSymbolSize, kSymbolSize, 0, nullptr, DI_NORMAL);
    // GDI may batch its drawing, so it must be finished before the pixels are read straight from
    // memory.
    GdiFlush();
  }
  std::copy(dib.Pixels(), dib.Pixels() + pixels.size(), pixels.begin());
  // GDI drawing does not keep alpha bytes dependable, so the whole picture is made opaque again.
  thumbnail.SetAlpha(255);
  return thumbnail;
}

}  // namespace

const Bitmap32& StockThumbnail(StockKind kind) {
  // The order must follow the values of StockKind, which index this array.
  static const std::array<Bitmap32, kStockKindCount> kThumbnails = {
      Make(StockKind::kVideo), Make(StockKind::kFlash), Make(StockKind::kWaiting), Make(StockKind::kUnreadable)};
  const int index = static_cast<int>(kind);
  return kThumbnails[index >= 0 && index < kStockKindCount ? index : static_cast<int>(StockKind::kUnreadable)];
}

}  // namespace gd
