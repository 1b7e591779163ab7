/*
 * Prepares the two fixed layers of a slide: the background that items are drawn over and the logo
 * drawn on top. Both functions work on copies, so the decoded pictures can be used again with
 * other colours.
 */
#include "saver/slideshow/composition.h"

#include "draw/gradient.h"
#include "draw/item_draw.h"
#include "draw/item_rect.h"
#include "package/records.h"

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
    TilePicture(background, opaque);
    return;
  }
  // Division truncates toward zero, so a picture one pixel wider than the screen still gets offset
  // 0 and is centred. At two pixels wider the offset is -1, and the picture is fitted below
  // instead.
  if (style.pictureMode == 2 && (W - w) / 2 >= 0 && (H - h) / 2 >= 0) {
    background.Draw((W - w) / 2, (H - h) / 2, opaque);
    return;
  }
  opaque.SetFilter(ScaleFilter::kLinear);
  opaque.SetMode(DrawMode::kBlend);
  background.DrawScaled(Fit(W, H, w, h), opaque);
}

Bitmap32 PrepareLogo(const Bitmap32& decoded, int32_t transparentColor) {
  // Starting from the transparent colour means that see-through parts of the decoded logo blend
  // into it and are cleared below as well.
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
