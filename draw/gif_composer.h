// Animated GIF frames as the decoder gives them (each frame its own size, offset
// and disposal), and their composition into full frames, as GIF viewers do.
#pragma once

#include <vector>

#include "draw/bitmap32.h"

namespace gd {

// What becomes of a frame's area before the next frame is drawn.
enum class GifDisposal {
  kKeep = 1,               // 0 (unspecified) and 1: the frame stays
  kRestoreBackground = 2,  // the area becomes transparent
  kRestorePrevious = 3,    // the area returns to what it was before the frame
};

// Used where a frame carries no delay at all (a delay of 0 is kept as 0).
inline constexpr int kGifDefaultDelayMs = 100;

struct GifRawFrame {
  Bitmap32 pixels;  // the frame's own size; alpha 0 where transparent
  int left = 0;
  int top = 0;
  GifDisposal disposal = GifDisposal::kKeep;
  int delayMs = kGifDefaultDelayMs;
  bool transparent = false;  // the frame has a transparent colour
};

struct DecodedGif {
  int width = 0;  // the logical screen
  int height = 0;
  bool loops = false;  // carries a looping extension
  std::vector<GifRawFrame> frames;

  bool Transparent() const;
};

// Renders the full frames of a GIF in order. Frames are composed one after the
// other on a running canvas, so rendering frame i costs one frame, not i.
class GifFrameComposer {
 public:
  explicit GifFrameComposer(const DecodedGif& gif) : gif_(gif) {}

  // The full picture of frame `index` (gif.width x gif.height, alpha 0 where no
  // frame covers it). Frame 0 starts over; any other frame out of order is
  // reached by composing the frames before it.
  const Bitmap32& Render(int index);

 private:
  void Dispose(int index);
  void Draw(int index);

  const DecodedGif& gif_;  // must outlive the composer
  Bitmap32 canvas_;
  Bitmap32 previous_;  // the canvas before a restore-previous frame
  int drawn_ = -1;     // the last frame on the canvas
};

}  // namespace gd
