/*
 * Turns a picture file named by a UTF-8 path into a bitmap for the user interface, or null when it
 * cannot be loaded. One function keeps the picture's shape and leaves black bars, the other takes
 * the loader's stretched result.
 */
#include "builder/ui/small_preview.h"

#include "builder/compile/wic_picture_loader.h"
#include "media/picture_decoder.h"
#include "package/utf8_text.h"

namespace gd {

std::shared_ptr<const Bitmap32> RenderSmallPreview(const std::string& path, int width, int height) {
  const std::optional<PictureFile> file = PictureFile::Open(WideFromUtf8(path));
  Bitmap32 picture;
  if (!file || !file->Decode(picture, width, height) || picture.Empty()) return nullptr;
  // Resize to fit: the largest rectangle of the picture's shape, centred.
  const int w = picture.Width();
  const int h = picture.Height();
  int fitW = width;
  int fitH = height;
  // Compares shapes to find the side that limits. A decoded 400x200 picture in a 100x100 box gives
  // 2.0 against 1.0, so fitH becomes 100 * 200 / 400 = 50 and the rows 25 to 75 are filled.
  if (static_cast<double>(w) / h >= static_cast<double>(width) / height) {
    fitH = width * h / w;
  } else {
    fitW = height * w / h;
  }
  auto preview = std::make_shared<Bitmap32>();
  preview->SetSize(width, height, MakePixel(0, 0, 0));
  picture.SetFilter(ScaleFilter::kLinear);
  preview->DrawScaled(Rect{(width - fitW) / 2, (height - fitH) / 2, (width - fitW) / 2 + fitW, (height - fitH) / 2 + fitH},
                      picture);
  return preview;
}

std::shared_ptr<const Bitmap32> RenderThumbnailPicture(const std::string& path, int width, int height) {
  std::optional<Bitmap32> picture = WicPictureLoader().LoadStretched(PathFromUtf8(path), width, height);
  if (!picture) return nullptr;
  return std::make_shared<Bitmap32>(std::move(*picture));
}

}  // namespace gd
