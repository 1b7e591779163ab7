// Animated GIF items: after the first frame is on screen, a timer of the main
// window draws each composed frame over the item's background, frame by frame
// with each frame's own delay.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>

#include "draw/bitmap32.h"
#include "draw/gif_composer.h"
#include "saver/settings/loaded_settings.h"
#include "saver/window/screen_surface.h"

namespace gd {

// Transparent pixels take the background colour with alpha 0, so that composing
// lets the background show through.
void ClearTransparentPixels(Bitmap32& picture, int32_t backgroundColor);

class GifAnimation {
 public:
  GifAnimation(HWND timerWindow, Screens& screens, const LoadedSettings& settings);

  // The item's background with its logo and label: each frame is drawn over it.
  void SetBackground(Bitmap32 background) { background_ = std::move(background); }
  // Reads the frames of `file` (a UTF-8 path) and rewinds to the first.
  void Load(const std::string& file);
  // Frame 0 composed, when the animation's frames are `width` x `height`.
  std::optional<Bitmap32> FirstFrame(int width, int height);
  // Where the frames go: a screen and the item's rectangle on it.
  void PlaceOn(int screen, const Rect& pictureRect);
  // Starts the frames once the first one is on screen (only with two or more).
  void Animate();
  void Stop();
  void OnFrameTimer();

 private:
  HWND timerWindow_;
  Screens& screens_;
  const LoadedSettings& settings_;
  std::optional<DecodedGif> image_;  // absent when no animation is loaded
  std::unique_ptr<GifFrameComposer> composer_;
  int frame_ = 0;
  Bitmap32 background_;
  Rect pictureRect_;
  int screen_ = 0;
};

}  // namespace gd
