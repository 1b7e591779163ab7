/*
 * Collects the project's background settings into one description and paints that description into
 * a bitmap of the size asked for. The layers go on in order: a plain fill of colour 1, the
 * gradient over it, then the picture file in its layout. The picture is drawn by the same file
 * compositors that draw items.
 */
#include "builder/ui/preview/background_picture.h"

#include <windows.h>

#include "builder/ui/preview/compositors_win.h"
#include "draw/gradient.h"
#include "package/utf8_text.h"
#include "win/com.h"

namespace gd {

BackgroundDescription ProjectBackground(const ProjectPages& pages) {
  const ProjectRecord& edited = pages.edited;
  BackgroundDescription background;
  background.color1 = static_cast<Color>(edited.backgroundColor1);
  background.color2 = static_cast<Color>(edited.backgroundColor2);
  background.gradient = edited.gradient;
  background.gradientNum = pages.gradientNum;
  background.imageFile = PathFromUtf8(edited.backgroundFile);
  // Stretched wins when both flags are set; tiling is what remains when neither is.
  background.layout = edited.backgroundStretched ? BackgroundImageLayout::kStretch
                      : edited.backgroundCentred ? BackgroundImageLayout::kCenter
                                                 : BackgroundImageLayout::kTile;
  return background;
}

Bitmap32 RenderBackground(const BackgroundDescription& background, int W, int H, bool withImage) {
  Bitmap32 picture(W, H, ColorToPixel(background.color1));
  if (background.gradient) {
    DrawGradient(picture, GradientStyle(background.gradientNum), background.color1, background.color2,
                 Rect{0, 0, W, H});
  }
  // Without a picture to draw, the fill or gradient is already the whole result.
  if (!withImage || background.imageFile.empty() ||
      GetFileAttributesW(background.imageFile.c_str()) == INVALID_FILE_ATTRIBUTES) {
    return picture;
  }
  // The file compositors need COM on this thread; it is held until the picture has been drawn,
  // whatever the layout.
  const win::ComScope com;
  // Neither placement is random; a picture that cannot be read draws nothing.
  const RandomInt noRandom = [](int) { return 0; };
  switch (background.layout) {
    case BackgroundImageLayout::kStretch: {
      ItemFileOptions fit;
      // Code 0 resizes the picture to fit, while code 2 below centres it.
      fit.code = 0;
      DrawItemFile(picture, W, H, background.imageFile, fit, noRandom);
      break;
    }
    case BackgroundImageLayout::kCenter: {
      ItemFileOptions centred;
      centred.code = 2;
      DrawItemFile(picture, W, H, background.imageFile, centred, noRandom);
      break;
    }
    case BackgroundImageLayout::kTile: DrawTiledFile(picture, W, H, background.imageFile); break;
  }
  return picture;
}

}  // namespace gd
