// Animated GIF items: after the first frame is on screen, a timer of the main
// window draws each composed frame over the item's background, frame by frame
// with each frame's own delay.
#include <windows.h>

#include "media/gif_frames.h"
#include "saver/slideshow/composition.h"
#include "saver/window/monitor_window.h"
#include "saver/window/ss_window.h"

namespace gd {

void ScreensaverWindow::LoadGif() {
  StopGif();
  GifImage = ReadGifFrames(WideFromUtf8(GifFile));
  if (GifImage) GifAnimator = std::make_unique<GifFrameComposer>(*GifImage);
}

void ScreensaverWindow::AnimateGif() {
  if (!GifImage || GifImage->frames.size() < 2) return;
  SetTimer(Handle(), kGifTimerId, 1, nullptr);
}

void ScreensaverWindow::StopGif() {
  KillTimer(Handle(), kGifTimerId);
  GifAnimator.reset();
  GifImage.reset();
}

void ScreensaverWindow::GifTimerTimer() {
  KillTimer(Handle(), kGifTimerId);
  if (!GifAnimator || !GifImage || GifImage->frames.empty()) return;
  const int count = static_cast<int>(GifImage->frames.size());
  if (GifFrame < 0 || GifFrame >= count) return;

  Bitmap32 frame = GifAnimator->Render(GifFrame);
  if (GifImage->Transparent()) {
    const Pixel32 clear = ColorToPixel(static_cast<Color>(settings_.BgColor1), 0);
    for (Pixel32& p : frame.Pixels())
      if (PixelAlpha(p) == 0) p = clear;
  }
  Bitmap32 shown = GifBackground;
  if (!shown.Empty() && !frame.Empty()) {
    DrawItem(shown, frame, nullptr, PictureRect, true);
    const bool onSecond = gifOnSecond_ && secondMonitor_;
    (onSecond ? secondMonitor_->Surface() : Image32) = std::move(shown);
    const RECT changed{PictureRect.left, PictureRect.top, PictureRect.right, PictureRect.bottom};
    InvalidateRect(onSecond ? secondMonitor_->Handle() : Handle(), &changed, FALSE);
  }

  const int delay = GifImage->frames[static_cast<size_t>(GifFrame)].delayMs;
  ++GifFrame;
  if (GifFrame == count && GifImage->loops) GifFrame = 0;
  // A delay of 0 never fires: the animation stays on that frame.
  if (GifFrame < count && delay > 0) SetTimer(Handle(), kGifTimerId, static_cast<UINT>(delay), nullptr);
}

}  // namespace gd
