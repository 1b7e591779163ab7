#include "saver/window/show_context.h"

#include "media/picture_decoder.h"
#include "package/utf8_text.h"

namespace gd {

std::filesystem::path ShowContext::MediaFile(std::string_view name) const { return tempFolder / PathFromUtf8(name); }

void ShowContext::Unpack(const std::filesystem::path& file, bool compressed, int32_t unpackedSize,
                         int32_t storedSize, int64_t offset) const {
  ExtractBlock(programPath, file, compressed, unpackedSize, storedSize, offset);
}

bool DecodePictureFile(const std::filesystem::path& file, Bitmap32& out, int coverWidth, int coverHeight) {
  const auto picture = PictureFile::Open(file);
  return picture && picture->Decode(out, coverWidth, coverHeight);
}

}  // namespace gd
