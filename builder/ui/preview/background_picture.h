// The background as the screensaver draws it behind every item: colour 1, or the
// chosen gradient from colour 1 to colour 2, and the background picture tiled,
// stretched (resized to fit) or centred over it. The Background page's preview
// and its full-screen preview show it.
#pragma once

#include <filesystem>

#include "builder/project/project_pages.h"
#include "draw/bitmap32.h"
#include "draw/color.h"

namespace gd {

enum class BackgroundImageLayout { kTile, kStretch, kCenter };

struct BackgroundDescription {
  Color color1 = 0;
  Color color2 = 0;
  bool gradient = false;
  int gradientNum = 1;  // 1..8
  std::filesystem::path imageFile;  // empty: no picture
  BackgroundImageLayout layout = BackgroundImageLayout::kTile;
};

// The project's background as the screensaver draws it behind every item.
BackgroundDescription ProjectBackground(const ProjectPages& pages);

// The background at W x H. A picture file that is missing or cannot be read is
// left out without a message.
Bitmap32 RenderBackground(const BackgroundDescription& background, int W, int H, bool withImage);

}  // namespace gd
