// The build's pictures decoded, stretched and converted by the Windows Imaging
// Component, through the media decoder the runtime uses too. The caller has
// initialised COM on this thread.
#pragma once

#include <string>
#include <vector>

#include "builder/compile/picture_loader.h"

namespace gd {

class WicPictureLoader : public PictureLoader {
 public:
  std::optional<Bitmap32> LoadStretched(const std::filesystem::path& file, int width,
                                        int height) const override;
  PictureReading Check(const std::filesystem::path& file) const override;
  PackedPicture ConvertForPackage(const std::filesystem::path& file) const override;

 private:
  PackedPicture Convert(const std::filesystem::path& file) const;
};

// The one message for an add of `paths` when this computer has no decoder for
// some of their kinds (HEIC without Microsoft's extension); empty otherwise.
std::string MissingDecodersMessageHere(const std::vector<std::string>& paths);

}  // namespace gd
