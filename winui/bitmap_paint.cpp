/*
 * Draws Bitmap32 pixels straight from their memory through GDI's DIB calls, without an
 * intermediate bitmap. Empty pictures draw nothing.
 */
#include "winui/bitmap_paint.h"

namespace gd::win {

void PaintBitmap32(HDC dc, int x, int y, const Bitmap32& picture) {
  if (picture.Empty()) return;
  const BITMAPINFO info = TopDownBitmapInfo(picture.Width(), picture.Height());
  SetDIBitsToDevice(dc, x, y, static_cast<DWORD>(picture.Width()), static_cast<DWORD>(picture.Height()), 0, 0,
                    0, static_cast<UINT>(picture.Height()), picture.Pixels().data(), &info, DIB_RGB_COLORS);
}

void PaintBitmap32Scaled(HDC dc, const RECT& target, const Bitmap32& picture) {
  if (picture.Empty()) return;
  const int width = target.right - target.left;
  const int height = target.bottom - target.top;
  // At equal size a plain copy gives the exact pixels, with no filter and no change to the
  // context's stretch mode.
  if (width == picture.Width() && height == picture.Height()) {
    PaintBitmap32(dc, target.left, target.top, picture);
    return;
  }
  const BITMAPINFO info = TopDownBitmapInfo(picture.Width(), picture.Height());
  const int oldMode = SetStretchBltMode(dc, HALFTONE);
  // GDI asks for the brush origin to be set after switching to HALFTONE; otherwise the brush
  // pattern can be misaligned.
  SetBrushOrgEx(dc, 0, 0, nullptr);
  StretchDIBits(dc, target.left, target.top, width, height, 0, 0, picture.Width(), picture.Height(),
                picture.Pixels().data(), &info, DIB_RGB_COLORS, SRCCOPY);
  SetStretchBltMode(dc, oldMode);
}

}  // namespace gd::win
