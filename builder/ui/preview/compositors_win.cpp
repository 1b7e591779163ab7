/*
 * Loads picture files and hands them to the portable compositors. Each drawing function first
 * works out how large the picture will appear, so that LoadPicture can decode it no larger than
 * needed, then composes it over the target. A file that cannot be loaded becomes an empty picture,
 * and the result's pictureOpened tells the caller, who decides whether to show the message.
 */
#include "builder/ui/preview/compositors_win.h"

#include <cwctype>
#include <functional>
#include <optional>

#include "builder/compile/build_messages.h"
#include "draw/gif_composer.h"
#include "draw/item_rect.h"
#include "media/gif_frames.h"
#include "media/picture_decoder.h"
#include "package/utf8_text.h"

namespace gd {

namespace {

bool IsGifFile(const std::filesystem::path& path) {
  std::wstring extension = path.extension().wstring();
  for (wchar_t& c : extension) c = static_cast<wchar_t>(std::towupper(c));
  return extension == L".GIF";
}

// The size to decode a picture of its own size at, so that it is never decoded
// larger than it is drawn.
using CoverFor = std::function<Size(Size ownSize)>;

// A GIF is its first frame composed at the animation's size, as the slideshow
// shows it; anything else the decoder's frame 0, reduced where it is drawn smaller.
std::optional<CompositorPicture> LoadPicture(const std::filesystem::path& path, const CoverFor& coverFor) {
  const bool gif = IsGifFile(path);
  if (gif) {
    // A GIF whose frames cannot be read, or that reports no size, falls through to the general
    // decoder below.
    if (const auto frames = ReadGifFrames(path); frames && frames->width > 0 && frames->height > 0) {
      GifFrameComposer composer(*frames);
      return CompositorPicture{composer.Render(0), {frames->width, frames->height}, frames->Transparent()};
    }
  }
  const auto file = PictureFile::Open(path);
  if (!file) return std::nullopt;
  const Size own{file->Width(), file->Height()};
  // The size to decode at depends on the picture's own size, so the file has to be opened before
  // it can be asked for.
  const Size cover = coverFor(own);
  CompositorPicture picture;
  if (!file->Decode(picture.pixels, cover.width, cover.height)) return std::nullopt;
  // The pixels may have been decoded smaller than the file's picture, so its true size travels
  // beside them for the placement.
  picture.ownSize = own;
  picture.transparentGif = gif;  // the decoder leaves alpha 0 on a GIF's transparent colour
  return picture;
}

// Returns an empty bitmap both for no mask and for one that cannot be read, so the caller has a
// single case to test. Alpha is set to 255 throughout, which keeps transparency in the mask file
// from playing a part.
Bitmap32 LoadMask(const std::filesystem::path& path, int W, int H) {
  Bitmap32 mask;
  if (path.empty()) return mask;
  const auto file = PictureFile::Open(path);
  if (!file || !file->Decode(mask, W, H)) return Bitmap32();
  mask.SetAlpha(255);
  return mask;
}

}  // namespace

CompositorResult DrawItemFile(Bitmap32& target, int W, int H, const std::filesystem::path& pictureFile,
                              const ItemFileOptions& options, const RandomInt& random) {
  const auto coverFor = [&](Size own) {
    const Size shown = ShownSize(own, options.scale);
    // A scaled picture is never drawn larger than the screen.
    return DrawsAtOwnSize(options.code, W, H, shown.width, shown.height) ? shown : Size{W, H};
  };
  std::optional<CompositorPicture> picture = LoadPicture(pictureFile, coverFor);
  const Bitmap32 mask = LoadMask(options.maskFile, W, H);
  CompositorOptions drawing;
  drawing.code = options.code;
  // A pointer to the local bitmap, which stays alive until ComposeItem has returned.
  drawing.mask = mask.Empty() ? nullptr : &mask;
  drawing.adjustments = options.adjustments;
  drawing.scale = options.scale;
  const Rect rect = ComposeItem(target, W, H, picture ? std::move(*picture) : CompositorPicture{}, drawing, random);
  // Moving the picture out leaves the optional engaged, so has_value still tells whether the file
  // was loaded.
  return {rect, picture.has_value()};
}

// Each copy is decoded at the size it is shown at, with no limit to the screen as DrawItemFile has
// for scaled pictures.
CompositorResult DrawTiledFile(Bitmap32& target, int W, int H, const std::filesystem::path& pictureFile, double scale) {
  std::optional<CompositorPicture> picture =
      LoadPicture(pictureFile, [scale](Size own) { return ShownSize(own, scale); });
  CompositorOptions drawing;
  drawing.scale = scale;
  const Rect covered = ComposeTiled(target, W, H, picture ? std::move(*picture) : CompositorPicture{}, drawing);
  return {covered, picture.has_value()};
}

FittedPicture RenderFitted(const std::filesystem::path& pictureFile, int W, int H, Color background) {
  FittedPicture fitted;
  // The background is filled in first, so a file that cannot be opened still gives a plain picture
  // of the right size.
  fitted.picture.SetSize(W, H, ColorToPixel(background));
  const CompositorResult result =
      DrawItemFile(fitted.picture, W, H, pictureFile, ItemFileOptions{}, [](int) { return 0; });
  fitted.pictureOpened = result.pictureOpened;
  return fitted;
}

std::string CouldNotOpenImageMessage() { return std::string(kApplicationTitle) + " could not open the image."; }

void ReportCouldNotOpenImage(HWND owner) {
  MessageBoxW(owner, WideFromUtf8(CouldNotOpenImageMessage()).c_str(), WideFromUtf8(kApplicationTitle).c_str(),
              MB_OK | MB_ICONERROR);
}

}  // namespace gd
