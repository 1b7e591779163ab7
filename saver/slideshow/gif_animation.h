// Animated GIF items: after the first frame is on screen, a timer of the main
// window draws each composed frame over the item's background, stepped by the
// rule the builder's preview follows too (draw/gif_stepper.h).
#pragma once

#include <windows.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "draw/bitmap32.h"
#include "draw/gif_composer.h"
#include "draw/gif_stepper.h"
#include "saver/settings/loaded_settings.h"
#include "saver/window/screen_surface.h"

namespace gd {

class GifAnimation {
 public:
  GifAnimation(HWND timerWindow, Screens& screens, const LoadedSettings& settings);

  // Reads the frames of `file` and rewinds to the first; the frames go nowhere
  // until placed.
  void Load(const std::filesystem::path& file);
  // Frame 0 composed, when the animation's frames are `width` x `height`.
  std::optional<Bitmap32> FirstFrame(int width, int height);
  // The frames also go to `screen`, into `pictureRect` over `background` (that
  // screen's background with the logo and the item's label).
  void AddPlacement(int screen, Bitmap32 background, const Rect& pictureRect);
  // The screens were rearranged: `kept[i]` is the earlier index of screen i, or
  // -1. Frames follow the screens that stayed.
  void FollowScreens(std::span<const int> kept);
  // Starts the frames once the first one is on screen (only with two or more).
  void Animate();
  // Ends the animation and forgets its places.
  void Stop();
  void OnFrameTimer();

 private:
  struct Placement {
    int screen = 0;
    Bitmap32 background;
    Rect pictureRect;
  };

  HWND timerWindow_;
  Screens& screens_;
  const LoadedSettings& settings_;
  std::optional<DecodedGif> image_;  // absent when no animation is loaded
  std::unique_ptr<GifStepper> stepper_;
  std::vector<Placement> placements_;
};

}  // namespace gd
