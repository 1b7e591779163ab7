#include "winui/bitmap_paint.h"

namespace gd::win {

BITMAPINFO TopDownBitmapInfo(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // negative: the first row is the top one
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

void PaintBitmap32(HDC dc, int x, int y, const Bitmap32& picture) {
  if (picture.Empty()) return;
  const BITMAPINFO info = TopDownBitmapInfo(picture.Width(), picture.Height());
  SetDIBitsToDevice(dc, x, y, static_cast<DWORD>(picture.Width()), static_cast<DWORD>(picture.Height()), 0, 0,
                    0, static_cast<UINT>(picture.Height()), picture.Pixels().data(), &info, DIB_RGB_COLORS);
}

}  // namespace gd::win
