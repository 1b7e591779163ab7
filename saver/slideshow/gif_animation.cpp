#include "saver/slideshow/gif_animation.h"

#include <algorithm>

#include "draw/color.h"
#include "draw/item_draw.h"
#include "media/gif_frames.h"
#include "package/utf8_text.h"
#include "saver/window/timer_ids.h"

namespace gd {

void ClearTransparentPixels(Bitmap32& picture, int32_t backgroundColor) {
  const Pixel32 clear = ColorToPixel(static_cast<Color>(backgroundColor), 0);
  for (Pixel32& p : picture.Pixels())
    if (PixelAlpha(p) == 0) p = clear;
}

GifAnimation::GifAnimation(HWND timerWindow, Screens& screens, const LoadedSettings& settings)
    : timerWindow_(timerWindow), screens_(screens), settings_(settings) {}

void GifAnimation::Load(const std::string& file) {
  Stop();
  frame_ = 0;
  image_ = ReadGifFrames(WideFromUtf8(file));
  if (image_) composer_ = std::make_unique<GifFrameComposer>(*image_);
}

std::optional<Bitmap32> GifAnimation::FirstFrame(int width, int height) {
  if (!composer_ || image_->width != width || image_->height != height) return std::nullopt;
  return composer_->Render(0);
}

void GifAnimation::AddPlacement(int screen, Bitmap32 background, const Rect& pictureRect) {
  placements_.push_back({screen, std::move(background), pictureRect});
}

void GifAnimation::FollowScreens(std::span<const int> kept) {
  std::vector<Placement> following;
  for (Placement& p : placements_) {
    const auto now = std::find(kept.begin(), kept.end(), p.screen);
    if (now == kept.end()) continue;  // its monitor went, or changed and was painted anew
    p.screen = static_cast<int>(now - kept.begin());
    following.push_back(std::move(p));
  }
  placements_ = std::move(following);
}

void GifAnimation::Animate() {
  if (!image_ || image_->frames.size() < 2) return;
  SetTimer(timerWindow_, kGifFrameTimer, 1, nullptr);
}

void GifAnimation::Stop() {
  KillTimer(timerWindow_, kGifFrameTimer);
  composer_.reset();
  image_.reset();
  placements_.clear();
}

void GifAnimation::OnFrameTimer() {
  KillTimer(timerWindow_, kGifFrameTimer);
  if (!composer_ || !image_ || image_->frames.empty()) return;
  const int count = static_cast<int>(image_->frames.size());
  if (frame_ < 0 || frame_ >= count) return;

  Bitmap32 frame = composer_->Render(frame_);
  if (image_->Transparent()) ClearTransparentPixels(frame, settings_.backgroundColor1);
  for (const Placement& p : placements_) {
    Bitmap32 shown = p.background;
    if (shown.Empty() || frame.Empty()) continue;
    DrawItem(shown, frame, nullptr, p.pictureRect, true);
    const RECT changed{p.pictureRect.left, p.pictureRect.top, p.pictureRect.right, p.pictureRect.bottom};
    screens_.AtOrMain(p.screen).ShowPart(std::move(shown), changed);
  }

  const int delay = image_->frames[static_cast<size_t>(frame_)].delayMs;
  ++frame_;
  if (frame_ == count && image_->loops) frame_ = 0;
  // A delay of 0 never fires: the animation stays on that frame.
  if (frame_ < count && delay > 0) SetTimer(timerWindow_, kGifFrameTimer, static_cast<UINT>(delay), nullptr);
}

}  // namespace gd
