/*
 * Adjusts a picture's pixels, blends a picture through a temporary layer onto a composed one, and
 * tiles a target; DrawItem applies no adjustments itself, so a caller that wants them runs
 * AdjustItemPicture first.
 */
#include "draw/item_draw.h"

#include "draw/adjust.h"

namespace gd {

void AdjustItemPicture(Bitmap32& picture, int adjustments, bool keepsTransparency) {
  if (!keepsTransparency || (adjustments & kGreyscale) == 0) {
    AdjustImage(picture, adjustments);
    return;
  }
  // The alpha goes through the same mirror and flip as the colours.
  Bitmap32 alpha = picture;
  // Only the greyscale bit is dropped here, so both copies get the same remaining adjustments and
  // kept[i] still belongs to pixels[i].
  AdjustImage(alpha, adjustments & ~kGreyscale);
  AdjustImage(picture, adjustments);
  auto pixels = picture.Pixels();
  const auto kept = alpha.Pixels();
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = WithAlpha(pixels[i], PixelAlpha(kept[i]));
}

void DrawItem(Bitmap32& composed, Bitmap32& itemPicture, const Bitmap32* mask, const Rect& pictureRect,
              bool keepsTransparency) {
  // The alpha, filter and mode are set on the caller's own picture and stay changed after the
  // call.
  if (!keepsTransparency) itemPicture.SetAlpha(255);
  itemPicture.SetFilter(ScaleFilter::kLinear);
  itemPicture.SetMode(DrawMode::kBlend);
  // Drawn on its own first so the mask cuts only the item.
  Bitmap32 layer(composed.Width(), composed.Height(), 0);
  layer.DrawScaled(pictureRect, itemPicture);
  if (mask && !mask->Empty()) {
    Bitmap32 scaledMask(composed.Width(), composed.Height(), 0);
    // The mask is const, so a copy takes the filter and mode.
    Bitmap32 source = *mask;
    source.SetFilter(ScaleFilter::kLinear);
    source.SetMode(DrawMode::kOpaque);
    scaledMask.DrawScaled(pictureRect, source);
    ApplyMask(layer, &scaledMask);
  }
  layer.SetMode(DrawMode::kBlend);
  composed.Draw(0, 0, layer);
}

void TilePicture(Bitmap32& target, const Bitmap32& picture) {
  if (picture.Empty()) return;
  for (int y = 0; y < target.Height(); y += picture.Height())
    for (int x = 0; x < target.Width(); x += picture.Width()) target.Draw(x, y, picture);
}

}  // namespace gd
