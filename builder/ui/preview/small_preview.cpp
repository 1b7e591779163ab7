#include "builder/ui/preview/small_preview.h"

#include "builder/compile/wic_picture_loader.h"
#include "builder/ui/preview/compositors_win.h"
#include "package/utf8_text.h"

namespace gd {

std::shared_ptr<const Bitmap32> RenderSmallPreview(const std::string& path, int width, int height) {
  FittedPicture fitted = RenderFitted(WideFromUtf8(path), width, height, RgbColor(0, 0, 0));
  if (!fitted.pictureOpened) return nullptr;
  return std::make_shared<Bitmap32>(std::move(fitted.picture));
}

std::shared_ptr<const Bitmap32> RenderThumbnailPicture(const std::string& path, int width, int height) {
  std::optional<Bitmap32> picture = WicPictureLoader().LoadStretched(PathFromUtf8(path), width, height);
  if (!picture) return nullptr;
  return std::make_shared<Bitmap32>(std::move(*picture));
}

}  // namespace gd
