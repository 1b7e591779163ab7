// The builder's compositors over picture files: the file (and its mask) decoded
// with the system's decoders, then drawn by the portable compositors
// (draw/compositors.h). COM must be initialised on the calling thread.
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>

#include "draw/bitmap32.h"
#include "draw/color.h"
#include "draw/compositors.h"

namespace gd {

struct ItemFileOptions {
  int code = 0;          // size-and-position code 0..5
  std::filesystem::path maskFile;  // empty: no mask; a mask that cannot be read is left out
  int adjustments = 0;   // image adjustment bits
  double scale = 0;      // 0: the picture's own size
};

struct CompositorResult {
  Rect itemRect;
  // False when the picture file could not be loaded: the caller reports it
  // (ReportCouldNotOpenImage) and the target holds what could be drawn.
  bool pictureOpened = false;
};

// Draws the picture file into `target` (holding the background; sized to W x H)
// by the options and returns the item rectangle.
CompositorResult DrawItemFile(Bitmap32& target, int W, int H, const std::filesystem::path& pictureFile,
                              const ItemFileOptions& options, const RandomInt& random);

// A tiled background picture over `target`, each copy at the picture's own size
// (times `scale` when not 0).
CompositorResult DrawTiledFile(Bitmap32& target, int W, int H, const std::filesystem::path& pictureFile,
                               double scale = 0);

// The Media page's small preview: the picture resized to fit W x H, centred on the
// background colour, without mask or adjustments.
struct FittedPicture {
  Bitmap32 picture;
  bool pictureOpened = false;
};
FittedPicture RenderFitted(const std::filesystem::path& pictureFile, int W, int H, Color background);

// The application title followed by " could not open the image.".
std::string CouldNotOpenImageMessage();
// Shows that message in a message box with the error icon, captioned with the
// application title.
void ReportCouldNotOpenImage(HWND owner);

}  // namespace gd
