// A photo's thumbnail from the preview its camera stored beside it. Decoding a
// 12-megapixel photo for a 72x54 picture costs a hundred times more than
// decoding its 160x120 EXIF preview; the preview is taken when it is large
// enough. Cameras store it as the sensor's pixels stand (turned like the photo)
// and often in 4:3 whatever the photo's aspect, with black bars: it is cut to
// the photo's own aspect and turned upright by the photo's orientation.
#pragma once

#include <optional>

#include "draw/bitmap32.h"
#include "draw/photo_metadata.h"
#include "draw/rect.h"

namespace gd {

// The part of a preview of previewWidth x previewHeight that shows a photo of
// photoWidth x photoHeight (both as stored): the centred rectangle of the
// photo's aspect. Empty when a size is unknown.
Rect PreviewCut(int previewWidth, int previewHeight, int photoWidth, int photoHeight);

// The thumbnail of width x height (stretched, as the list shows every file)
// from the decoded preview of the photo that `head` describes; nothing when
// the photo's size is unknown or the cut preview, upright, is smaller than
// width x height on either side.
std::optional<Bitmap32> ThumbnailFromPreview(const JpegHead& head, const Bitmap32& preview, int width, int height);

}  // namespace gd
