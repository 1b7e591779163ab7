#include "builder/ui/media_list/exif_thumbnail.h"

#include <algorithm>
#include <cmath>

#include "draw/orientation.h"

namespace gd {

Rect PreviewCut(int previewWidth, int previewHeight, int photoWidth, int photoHeight) {
  if (previewWidth <= 0 || previewHeight <= 0 || photoWidth <= 0 || photoHeight <= 0) return {};
  const double photoAspect = static_cast<double>(photoWidth) / photoHeight;
  const double previewAspect = static_cast<double>(previewWidth) / previewHeight;
  // Where there are bars, the row or column at each edge is the photo's edge
  // blended into the bar (its size rarely is a whole number of pixels, and JPEG
  // blurs it): one more is cut on each side.
  const auto inner = [](int length, int whole) { return length <= whole - 2 ? std::max(1, length - 2) : whole; };
  if (previewAspect > photoAspect) {
    // Bars left and right: the photo is narrower than its preview.
    const int width = inner(static_cast<int>(std::lround(previewHeight * photoAspect)), previewWidth);
    const int left = (previewWidth - width) / 2;
    return {left, 0, left + width, previewHeight};
  }
  const int height = inner(static_cast<int>(std::lround(previewWidth / photoAspect)), previewHeight);
  const int top = (previewHeight - height) / 2;
  return {0, top, previewWidth, top + height};
}

std::optional<Bitmap32> ThumbnailFromPreview(const JpegHead& head, const Bitmap32& preview, int width, int height) {
  const Rect cut = PreviewCut(preview.Width(), preview.Height(), head.width, head.height);
  if (cut.IsEmpty() || width <= 0 || height <= 0) return std::nullopt;
  const bool swap = OrientationSwapsSides(head.orientation);
  const int uprightWidth = swap ? cut.Height() : cut.Width();
  const int uprightHeight = swap ? cut.Width() : cut.Height();
  if (uprightWidth < width || uprightHeight < height) return std::nullopt;
  Bitmap32 stored(cut.Width(), cut.Height());
  stored.CopyRect(0, 0, preview, cut);
  Bitmap32 upright = Upright(stored, head.orientation);
  // Opaque like every thumbnail: a preview has no transparency to keep.
  for (Pixel32& p : upright.Pixels()) p = WithAlpha(p, 255);
  upright.SetFilter(ScaleFilter::kLinear);
  Bitmap32 thumbnail(width, height, MakePixel(0, 0, 0));
  thumbnail.DrawScaled(thumbnail.Bounds(), upright);
  return thumbnail;
}

}  // namespace gd
