#include "winui/bitmap_paint.h"

namespace gd::win {

void PaintBitmap32(HDC dc, int x, int y, const Bitmap32& picture) {
  if (picture.Empty()) return;
  const BITMAPINFO info = TopDownBitmapInfo(picture.Width(), picture.Height());
  SetDIBitsToDevice(dc, x, y, static_cast<DWORD>(picture.Width()), static_cast<DWORD>(picture.Height()), 0, 0,
                    0, static_cast<UINT>(picture.Height()), picture.Pixels().data(), &info, DIB_RGB_COLORS);
}

}  // namespace gd::win
