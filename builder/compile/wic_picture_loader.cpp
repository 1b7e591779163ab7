/*
 * Decodes a picture file, stretches it to exactly the size asked for and flattens it to opaque
 * pixels, or gives nothing when opening or decoding fails.
 */
#include "builder/compile/wic_picture_loader.h"

#include "media/picture_decoder.h"

namespace gd {

std::optional<Bitmap32> WicPictureLoader::LoadStretched(const std::filesystem::path& file, int width,
                                                        int height) const {
  const std::optional<PictureFile> source = PictureFile::Open(file.wstring());
  Bitmap32 picture;
  if (!source || !source->DecodeStretched(picture, width, height)) return std::nullopt;
  // The preview is opaque: transparent parts are drawn over black.
  for (auto& p : picture.Pixels()) {
    const uint32_t a = PixelAlpha(p);
    // Adding 127 rounds to the nearest value: c = 3 at alpha 128 gives 511 / 255 = 2, not 1.
    const auto over = [a](uint8_t c) { return static_cast<uint8_t>((c * a + 127) / 255); };
    p = MakePixel(over(PixelRed(p)), over(PixelGreen(p)), over(PixelBlue(p)));
  }
  return picture;
}

}  // namespace gd
