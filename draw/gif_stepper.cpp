/*
 * Steps through a GIF's frames: Tick advances the position and gives the wait, while Frame
 * composes any picture without touching that position.
 */
#include "draw/gif_stepper.h"

#include "draw/color.h"

namespace gd {

void ClearTransparentPixels(Bitmap32& picture, int32_t backgroundColor) {
  const Pixel32 clear = ColorToPixel(static_cast<Color>(backgroundColor), 0);
  for (Pixel32& p : picture.Pixels())
    if (PixelAlpha(p) == 0) p = clear;
}

GifStepper::GifStepper(const DecodedGif& gif, int32_t backgroundColor)
    : gif_(gif), composer_(gif), backgroundColor_(backgroundColor) {}

std::optional<int> GifStepper::NextFrame() const {
  if (held_ || next_ >= static_cast<int>(gif_.frames.size())) return std::nullopt;
  return next_;
}

std::optional<GifTick> GifStepper::Tick() {
  const std::optional<int> drawn = NextFrame();
  if (!drawn) return std::nullopt;
  const int count = static_cast<int>(gif_.frames.size());
  const int delay = gif_.frames[static_cast<size_t>(*drawn)].delayMs;
  next_ = *drawn + 1;
  // Of three frames, drawing frame 2 makes next_ 3: looping wraps it to 0, otherwise NextFrame
  // returns none.
  if (next_ == count && gif_.loops) next_ = 0;
  // Must precede the second NextFrame call, which then reports no further tick.
  held_ = delay <= 0;
  GifTick tick{*drawn, std::nullopt};
  if (NextFrame()) tick.nextTickMs = delay;
  return tick;
}

Bitmap32 GifStepper::Frame(int index) {
  // Copied, so clearing pixels leaves the composer's running canvas intact for later frames.
  Bitmap32 frame = composer_.Render(index);
  if (gif_.Transparent()) ClearTransparentPixels(frame, backgroundColor_);
  return frame;
}

}  // namespace gd
