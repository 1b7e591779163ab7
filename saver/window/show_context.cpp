#include "saver/window/show_context.h"

#include "media/picture_decoder.h"
#include "package/utf8_text.h"

namespace gd {

void ShowContext::Unpack(const std::string& file, bool compressed, int32_t unpackedSize, int32_t storedSize,
                         int64_t offset) const {
  ExtractBlock(programPath, PathFromUtf8(file), compressed, unpackedSize, storedSize, offset);
}

bool DecodePictureFile(const std::string& file, Bitmap32& out, int coverWidth, int coverHeight) {
  const auto picture = PictureFile::Open(PathFromUtf8(file));
  return picture && picture->Decode(out, coverWidth, coverHeight);
}

}  // namespace gd
