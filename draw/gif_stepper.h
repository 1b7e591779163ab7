// An animated GIF's frames on a timer, by one rule for the screensaver and the
// builder's preview alike: the first tick comes kGifFirstTickMs after the first
// frame is on the screen, each frame then stays for its own delay, a GIF that
// loops starts again at frame 0 and one that does not stops on its last frame,
// and a frame whose delay is 0 stays for good (its timer would never fire).
// Frames are drawn blending over the item's background, their transparent
// pixels at the background colour with alpha 0, so that the edges a linear
// scaling blends fade into that colour.
#pragma once

#include <cstdint>
#include <optional>

#include "draw/bitmap32.h"
#include "draw/gif_composer.h"

namespace gd {

inline constexpr int kGifFirstTickMs = 1;

// Transparent pixels take the background colour with alpha 0.
void ClearTransparentPixels(Bitmap32& picture, int32_t backgroundColor);

// What one tick does: draws `frame`, then waits `nextTickMs` for the next tick;
// none when the animation stays on this frame.
struct GifTick {
  int frame = 0;
  std::optional<int> nextTickMs;
  bool operator==(const GifTick&) const = default;
};

class GifStepper {
 public:
  // `gif` must outlive the stepper.
  GifStepper(const DecodedGif& gif, int32_t backgroundColor);

  // The frame the next tick draws, or none: the GIF has no frames, a GIF that
  // does not loop is past its last frame, or a frame of delay 0 holds.
  std::optional<int> NextFrame() const;
  // Takes the next frame; none when NextFrame has none.
  std::optional<GifTick> Tick();
  // Frame `index` composed (frames before it included), transparent pixels
  // cleared to the background colour when the GIF is transparent.
  Bitmap32 Frame(int index);

 private:
  const DecodedGif& gif_;
  GifFrameComposer composer_;
  int32_t backgroundColor_;
  int next_ = 0;
  bool held_ = false;  // a frame of delay 0 was drawn
};

}  // namespace gd
