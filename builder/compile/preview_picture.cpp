/*
 * Chooses the picture for the small monitor and turns it into BMP bytes, with the decoding left to
 * the PictureLoader passed in.
 */
#include "builder/compile/preview_picture.h"

#include "builder/project/stored_path.h"
#include "draw/bmp_encode.h"

namespace gd {

std::string PreviewSource(const ProjectRecord& project, const std::vector<BuildItem>& items) {
  if (!project.previewImage.empty()) return project.previewImage;
  if (!items.empty() && !IsVideoOrFlash(items.front().path)) return items.front().path;
  return {};
}

std::vector<uint8_t> PreviewBmp(const std::string& source, const PictureLoader* pictures) {
  std::optional<Bitmap32> picture;
  if (!source.empty() && pictures)
    picture = pictures->LoadStretched(StoredPath(source), kPreviewWidth, kPreviewHeight);
  // A loaded picture of another size is replaced by black too, so the BMP always measures 152 x
  // 112.
  if (!picture || picture->Width() != kPreviewWidth || picture->Height() != kPreviewHeight)
    picture = Bitmap32(kPreviewWidth, kPreviewHeight, MakePixel(0, 0, 0));
  return EncodeBmp24(*picture);
}

}  // namespace gd
