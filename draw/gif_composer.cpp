/*
 * Composes frames in order onto one canvas kept between calls. Render moves drawn_ forward,
 * applying the last frame's disposal before drawing the next. The returned reference is to that
 * same canvas, so a later call can change what it shows.
 */
#include "draw/gif_composer.h"

#include <algorithm>

namespace gd {

bool DecodedGif::Transparent() const {
  return std::any_of(frames.begin(), frames.end(), [](const GifRawFrame& f) { return f.transparent; });
}

const Bitmap32& GifFrameComposer::Render(int index) {
  const int n = static_cast<int>(gif_.frames.size());
  if (index < 0 || index >= n) return canvas_;
  // Asking for the current frame again also starts over: with drawn_ = 3, Render(3) composes
  // frames 0 to 3 anew.
  if (index <= drawn_ || drawn_ < 0) {
    canvas_.SetSize(gif_.width, gif_.height, 0);
    drawn_ = -1;
  }
  while (drawn_ < index) {
    if (drawn_ >= 0) Dispose(drawn_);
    Draw(drawn_ + 1);
    ++drawn_;
  }
  return canvas_;
}

void GifFrameComposer::Dispose(int index) {
  const GifRawFrame& f = gif_.frames[static_cast<size_t>(index)];
  const Rect area{f.left, f.top, f.left + f.pixels.Width(), f.top + f.pixels.Height()};
  if (f.disposal == GifDisposal::kRestoreBackground) {
    canvas_.FillRect(area, 0);
  } else if (f.disposal == GifDisposal::kRestorePrevious && !previous_.Empty()) {
    canvas_ = previous_;
  }
}

void GifFrameComposer::Draw(int index) {
  const GifRawFrame& f = gif_.frames[static_cast<size_t>(index)];
  // Saved before the frame is painted, since Dispose puts this canvas back when the next frame is
  // due.
  if (f.disposal == GifDisposal::kRestorePrevious) previous_ = canvas_;
  // Transparent pixels leave what is below; the rest replace it.
  for (int y = 0; y < f.pixels.Height(); ++y) {
    const int cy = f.top + y;
    if (cy < 0 || cy >= canvas_.Height()) continue;
    const Pixel32* src = f.pixels.Row(y);
    Pixel32* dst = canvas_.Row(cy);
    for (int x = 0; x < f.pixels.Width(); ++x) {
      const int cx = f.left + x;
      if (cx < 0 || cx >= canvas_.Width() || PixelAlpha(src[x]) == 0) continue;
      dst[cx] = src[x];
    }
  }
}

}  // namespace gd
