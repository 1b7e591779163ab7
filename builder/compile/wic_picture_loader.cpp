/*
 * Reads picture files for the build: stretched and blended onto black for previews, or decoded in
 * full and re-encoded for a package. Opening a file yields a failure code, which Check and Convert
 * turn into a PictureReading so that the caller can tell a missing decoder from a damaged file.
 * LoadStretched reports either failure as nullopt.
 */
#include "builder/compile/wic_picture_loader.h"

#include <algorithm>
#include <new>

#include "builder/compile/picture_formats.h"
#include "media/picture_decoder.h"
#include "media/picture_encoder.h"
#include "win/com.h"

namespace gd {
namespace {

PictureReading ReadingOf(PictureOpenFailure failure) {
  switch (failure) {
    case PictureOpenFailure::kNone: return PictureReading::kReadable;
    case PictureOpenFailure::kNoDecoder: return PictureReading::kNoDecoder;
    // Shares the final return with values outside the enum.
    case PictureOpenFailure::kUnreadable: break;
  }
  return PictureReading::kUnreadable;
}

bool AnyTransparent(const Bitmap32& picture) {
  const auto pixels = picture.Pixels();
  return std::any_of(pixels.begin(), pixels.end(), [](Pixel32 p) { return PixelAlpha(p) != 255; });
}

}  // namespace

std::optional<Bitmap32> WicPictureLoader::LoadStretched(const std::filesystem::path& file, int width,
                                                        int height) const {
  const std::optional<PictureFile> source = PictureFile::Open(file);
  Bitmap32 picture;
  if (!source || !source->DecodeStretched(picture, width, height)) return std::nullopt;
  // The preview is opaque: transparent parts are drawn over black.
  for (auto& p : picture.Pixels()) {
    const uint32_t a = PixelAlpha(p);
    // Adding 127 rounds to the nearest value: c = 100 with a = 129 gives 13027 / 255 = 51, where
    // plain division would give 50.
    const auto over = [a](uint8_t c) { return static_cast<uint8_t>((c * a + 127) / 255); };
    p = MakePixel(over(PixelRed(p)), over(PixelGreen(p)), over(PixelBlue(p)));
  }
  return picture;
}

std::string MissingDecodersMessageHere(const std::vector<std::string>& paths) {
  std::vector<std::string> decoded;
  // Kept apart from decoded, since an empty list is a valid answer that must not be asked for
  // again.
  bool listed = false;
  return MissingDecodersMessage(paths, [&](const std::string& extension) {
    // The system's list is asked only when an added kind needs it, and once;
    // the window's thread may not have COM going yet.
    if (!listed) {
      const win::ComScope com;
      decoded = DecodedExtensions();
    }
    listed = true;
    return std::find(decoded.begin(), decoded.end(), extension) != decoded.end();
  });
}

PictureReading WicPictureLoader::Check(const std::filesystem::path& file) const {
  PictureOpenFailure failure = PictureOpenFailure::kNone;
  // No pixels are decoded here, so a file that passes can still come out of Convert as
  // kUnreadable.
  PictureFile::Open(file, &failure);
  return ReadingOf(failure);
}

PackedPicture WicPictureLoader::ConvertForPackage(const std::filesystem::path& file) const {
  try {
    return Convert(file);
  } catch (const std::bad_alloc&) {
    // A picture too large to hold decoded is one this build cannot convert, not a failed build.
    return PackedPicture{};
  }
}

PackedPicture WicPictureLoader::Convert(const std::filesystem::path& file) const {
  PackedPicture packed;
  PictureOpenFailure failure = PictureOpenFailure::kNone;
  const std::optional<PictureFile> source = PictureFile::Open(file, &failure);
  packed.reading = ReadingOf(failure);
  Bitmap32 picture;
  if (!source || !source->Decode(picture)) {
    // Opening succeeded, so the reading still says kReadable; after a failed open it keeps its own
    // reason, such as kNoDecoder.
    if (source) packed.reading = PictureReading::kUnreadable;
    return packed;
  }
  const bool transparent = AnyTransparent(picture);
  // JPEG has no alpha channel, so a single pixel with alpha 254 is enough to choose PNG.
  std::optional<std::vector<uint8_t>> bytes =
      transparent ? EncodePng(picture) : EncodeJpeg(picture, kPackedJpegQuality);
  if (!bytes) {
    packed.reading = PictureReading::kUnreadable;
    return packed;
  }
  packed.extension = transparent ? ".png" : ".jpg";
  packed.bytes = std::move(*bytes);
  return packed;
}

}  // namespace gd
