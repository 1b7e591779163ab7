/*
 * Sizes the target, works out the picture's shown size, adjusts its pixels and draws them either
 * once in a computed rectangle or as repeated tiles. The picture comes in by value, so the
 * adjustments do not touch the caller's copy. Placement goes by the own size when one is given, so
 * a picture decoded smaller still gets its full rectangle.
 */
#include "draw/compositors.h"

#include <algorithm>
#include <cmath>

#include "draw/adjust.h"
#include "draw/item_draw.h"

namespace gd {

namespace {

void SizeTarget(Bitmap32& target, int W, int H) {
  if (target.Width() == W && target.Height() == H) return;
  Bitmap32 sized(W, H, MakePixel(0, 0, 0));
  sized.CopyRect(0, 0, target, target.Bounds());
  // A new picture starts with default settings, so the target's own are carried over before it is
  // replaced.
  sized.SetMode(target.Mode());
  sized.SetMasterAlpha(target.MasterAlpha());
  sized.SetFilter(target.Filter());
  target = std::move(sized);
}

// nearbyint rounds halves to even in the default rounding mode: 5 * 0.5 gives 2. 1 * 0.25 gives 0,
// which is raised to 1.
int ScaledSide(int side, double scale) {
  if (side <= 0) return 0;
  return std::max(1, static_cast<int>(std::nearbyint(side * scale)));
}

Size OwnSizeOf(const CompositorPicture& picture) {
  if (picture.ownSize.width == 0 && picture.ownSize.height == 0)
    return {picture.pixels.Width(), picture.pixels.Height()};
  return picture.ownSize;
}

}  // namespace

Size ShownSize(Size ownSize, double scale) {
  if (scale <= 0) return ownSize;
  return {ScaledSide(ownSize.width, scale), ScaledSide(ownSize.height, scale)};
}

Rect ComposeItem(Bitmap32& target, int W, int H, CompositorPicture picture, const CompositorOptions& options,
                 const RandomInt& random) {
  SizeTarget(target, W, H);
  const Size shown = ShownSize(OwnSizeOf(picture), options.scale);
  const Rect rect = PictureRectFor(options.code, W, H, shown.width, shown.height, random, kBuilderItemRules);
  // Checked after placement, so the caller gets the rectangle even when there is nothing to draw.
  if (picture.pixels.Empty()) return rect;
  AdjustItemPicture(picture.pixels, options.adjustments, picture.transparentGif);
  DrawItem(target, picture.pixels, options.mask, rect, picture.transparentGif);
  return rect;
}

Rect ComposeTiled(Bitmap32& target, int W, int H, CompositorPicture picture, const CompositorOptions& options) {
  SizeTarget(target, W, H);
  const Size shown = ShownSize(OwnSizeOf(picture), options.scale);
  if (picture.pixels.Empty() || shown.width <= 0 || shown.height <= 0) return {};
  AdjustItemPicture(picture.pixels, options.adjustments, picture.transparentGif);
  if (!picture.transparentGif) picture.pixels.SetAlpha(255);
  picture.pixels.SetFilter(ScaleFilter::kLinear);
  picture.pixels.SetMode(DrawMode::kOpaque);
  Bitmap32 tile(shown.width, shown.height, 0);
  tile.DrawScaled(tile.Bounds(), picture.pixels);
  const bool masked = options.mask && !options.mask->Empty();
  if (masked) {
    // The options hold the mask as const, so the filter and mode are set on a copy.
    Bitmap32 mask = *options.mask;
    mask.SetFilter(ScaleFilter::kLinear);
    mask.SetMode(DrawMode::kOpaque);
    ApplyMask(tile, &mask);
  }
  tile.SetMode(picture.transparentGif || masked ? DrawMode::kBlend : DrawMode::kOpaque);
  TilePicture(target, tile);
  return target.Bounds();
}

}  // namespace gd
