// The build's pictures decoded and stretched by the Windows Imaging Component,
// through the media decoder the runtime uses too. The caller has initialised COM
// on this thread.
#pragma once

#include "builder/compile/picture_loader.h"

namespace gd {

class WicPictureLoader : public PictureLoader {
 public:
  std::optional<Bitmap32> LoadStretched(const std::filesystem::path& file, int width,
                                        int height) const override;
};

}  // namespace gd
