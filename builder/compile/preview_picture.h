// The picture the display settings show in their small monitor.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "builder/compile/package_settings.h"
#include "builder/compile/picture_loader.h"

namespace gd {

// The monitor's screen area.
inline constexpr int kPreviewWidth = 152;
inline constexpr int kPreviewHeight = 112;

// The project's preview image, else the first item when it is not a video or
// Flash movie, else empty.
std::string PreviewSource(const ProjectRecord& project, const std::vector<BuildItem>& items);

// The source drawn stretched over 152 x 112, as a complete BMP file. A missing
// source, loader or undecodable picture gives a black picture.
std::vector<uint8_t> PreviewBmp(const std::string& source, const PictureLoader* pictures);

}  // namespace gd
