#include "saver/slideshow/gif_animation.h"

#include <algorithm>

#include "draw/item_draw.h"
#include "media/gif_frames.h"
#include "package/utf8_text.h"
#include "saver/window/timer_ids.h"

namespace gd {

GifAnimation::GifAnimation(HWND timerWindow, Screens& screens, const LoadedSettings& settings)
    : timerWindow_(timerWindow), screens_(screens), settings_(settings) {}

void GifAnimation::Load(const std::filesystem::path& file) {
  Stop();
  image_ = ReadGifFrames(file);
  if (image_) stepper_ = std::make_unique<GifStepper>(*image_, settings_.backgroundColor1);
}

std::optional<Bitmap32> GifAnimation::FirstFrame(int width, int height) {
  if (!stepper_ || image_->width != width || image_->height != height) return std::nullopt;
  return stepper_->Frame(0);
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
  SetTimer(timerWindow_, kGifFrameTimer, kGifFirstTickMs, nullptr);
}

void GifAnimation::Stop() {
  KillTimer(timerWindow_, kGifFrameTimer);
  stepper_.reset();
  image_.reset();
  placements_.clear();
}

void GifAnimation::OnFrameTimer() {
  KillTimer(timerWindow_, kGifFrameTimer);
  const std::optional<GifTick> tick = stepper_ ? stepper_->Tick() : std::nullopt;
  if (!tick) return;

  Bitmap32 frame = stepper_->Frame(tick->frame);
  for (const Placement& p : placements_) {
    Bitmap32 shown = p.background;
    if (shown.Empty() || frame.Empty()) continue;
    DrawItem(shown, frame, nullptr, p.pictureRect, true);
    const RECT changed{p.pictureRect.left, p.pictureRect.top, p.pictureRect.right, p.pictureRect.bottom};
    screens_.AtOrMain(p.screen).ShowPart(std::move(shown), changed);
  }
  if (tick->nextTickMs) SetTimer(timerWindow_, kGifFrameTimer, static_cast<UINT>(*tick->nextTickMs), nullptr);
}

}  // namespace gd
