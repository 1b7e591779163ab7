// The Media page's small preview picture of one file, and a video's standing
// picture with its size and length.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "draw/bitmap32.h"
#include "media/playback_clock.h"

namespace gd {

// The picture resized to fit width x height (aspect kept) on black; null when
// the file cannot be read. A video gives its standing picture.
std::shared_ptr<const Bitmap32> RenderSmallPreview(const std::string& path, int width, int height);

// The file's own picture stretched to exactly width x height for a thumbnail:
// for a camera's JPEG from its EXIF preview when that is large enough, upright
// and cut to the photo's aspect; otherwise from the picture, scaled down by the
// system while decoding; a video's standing picture. Null when the file cannot
// be read. Any thread with COM initialised.
std::shared_ptr<const Bitmap32> RenderThumbnailPicture(const std::string& path, int width, int height);

struct VideoPreview {
  std::shared_ptr<const Bitmap32> picture;  // fitted on black, width x height
  int width = 0;                            // the video's own size
  int height = 0;
  MediaTime duration = 0;
};

// A video's standing picture fitted into width x height on black, with its size
// and length; nothing when the video cannot be decoded here.
std::optional<VideoPreview> RenderVideoPreview(const std::string& path, int width, int height);

}  // namespace gd
