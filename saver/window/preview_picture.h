// The preview in the display settings: the package's preview picture, stretched
// over the small child window.
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>

#include "winui/window.h"

namespace gd {

// The preview lives in the top-left corner of the display settings' monitor.
inline constexpr int kPreviewWidth = 152;
inline constexpr int kPreviewHeight = 112;

class PreviewPicture {
 public:
  // Reads the picture from the program's package; without one the preview stays black.
  void Load(const std::filesystem::path& programPath);
  void Paint(HDC dc, const RECT& client) const;

 private:
  win::GdiObject<HBITMAP> bitmap_;
};

}  // namespace gd
