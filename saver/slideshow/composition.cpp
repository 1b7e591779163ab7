#include "saver/slideshow/composition.h"

#include "draw/adjust.h"
#include "draw/gradient.h"
#include "package/records.h"
#include "saver/slideshow/item_layout.h"

namespace gd {

void PaintBackground(Bitmap32& background, const BackgroundStyle& style, const Bitmap32* picture) {
  DrawGradient(background, GradientStyle(style.gradientNum), style.color1, style.color2, background.Bounds());
  if (!picture || picture->Empty()) return;  // a picture without pixels is never tiled
  const int W = background.Width();
  const int H = background.Height();
  const int w = picture->Width();
  const int h = picture->Height();
  Bitmap32 opaque = *picture;
  opaque.SetAlpha(255);
  opaque.SetMode(DrawMode::kOpaque);
  if (style.pictureMode == 0) {
    for (int y = 0; y < H; y += h)
      for (int x = 0; x < W; x += w) background.Draw(x, y, opaque);
    return;
  }
  if (style.pictureMode == 2 && (W - w) / 2 >= 0 && (H - h) / 2 >= 0) {
    background.Draw((W - w) / 2, (H - h) / 2, opaque);
    return;
  }
  opaque.SetFilter(ScaleFilter::kLinear);
  opaque.SetMode(DrawMode::kBlend);
  background.DrawScaled(Fit(W, H, w, h), opaque);
}

void DrawItem(Bitmap32& composed, Bitmap32& itemPicture, const Bitmap32* mask, const Rect& pictureRect,
              bool isGif) {
  if (!isGif) itemPicture.SetAlpha(255);
  itemPicture.SetFilter(ScaleFilter::kLinear);
  itemPicture.SetMode(DrawMode::kBlend);
  // Drawn on its own first so the mask cuts only the item.
  Bitmap32 layer(composed.Width(), composed.Height(), 0);
  layer.DrawScaled(pictureRect, itemPicture);
  if (mask && !mask->Empty()) {
    Bitmap32 scaledMask(composed.Width(), composed.Height(), 0);
    Bitmap32 source = *mask;
    source.SetFilter(ScaleFilter::kLinear);
    source.SetMode(DrawMode::kOpaque);
    scaledMask.DrawScaled(pictureRect, source);
    ApplyMask(layer, &scaledMask);
  }
  layer.SetMode(DrawMode::kBlend);
  composed.Draw(0, 0, layer);
}

Bitmap32 PrepareLogo(const Bitmap32& decoded, int32_t transparentColor) {
  Bitmap32 logo(decoded.Width(), decoded.Height(), ColorToPixel(static_cast<Color>(transparentColor)));
  Bitmap32 source = decoded;
  source.SetMode(DrawMode::kBlend);
  logo.Draw(0, 0, source);
  logo.SetAlpha(255);
  if (transparentColor != kNoColor) {
    const Pixel32 clear = ColorToPixel(static_cast<Color>(transparentColor));
    for (Pixel32& p : logo.Pixels())
      if (p == clear) p = 0;
  }
  logo.SetMode(DrawMode::kBlend);
  return logo;
}

}  // namespace gd
