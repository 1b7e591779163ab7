// The Media page's small preview picture of one file.
#pragma once

#include <memory>
#include <string>

#include "draw/bitmap32.h"

namespace gd {

// The picture resized to fit width x height (aspect kept) on black; null when
// the file cannot be read.
std::shared_ptr<const Bitmap32> RenderSmallPreview(const std::string& path, int width, int height);

// The file's own picture stretched to exactly width x height for a thumbnail:
// for a camera's JPEG from its EXIF preview when that is large enough, upright
// and cut to the photo's aspect; otherwise from the picture, scaled down by the
// system while decoding. Null when the file cannot be read. Any thread with COM
// initialised.
std::shared_ptr<const Bitmap32> RenderThumbnailPicture(const std::string& path, int width, int height);

}  // namespace gd
