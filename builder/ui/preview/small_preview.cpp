/*
 * Turns one media file into a picture for a small window or a thumbnail, choosing the route by the
 * media kind of its path. Window pictures keep their aspect on black, while thumbnails fill the
 * whole box. Videos go through GrabVideoStillWithin, which gets a longer wait for thumbnails. A
 * photo's thumbnail first tries the preview stored in a JPEG's head, then falls back to decoding
 * the file. Failures come back as null or an empty optional.
 */
#include "builder/ui/preview/small_preview.h"

#include <windows.h>

#include <chrono>
#include <vector>

#include "builder/compile/wic_picture_loader.h"
#include "builder/ui/media_list/exif_thumbnail.h"
#include "builder/ui/preview/compositors_win.h"
#include "draw/photo_metadata.h"
#include "media/picture_decoder.h"
#include "media/video_still_grab.h"
#include "package/ascii_case.h"
#include "package/media_kind.h"
#include "package/utf8_text.h"

namespace gd {
namespace {

// The EXIF block stands before a JPEG's picture data and holds at most 64 KB.
constexpr DWORD kJpegHeadBytes = 128 * 1024;

std::vector<uint8_t> FileStart(const std::wstring& path, DWORD bytes) {
  std::vector<uint8_t> head;
  // Sharing read, write and delete lets the open succeed while another program holds the file open
  // for writing.
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) return head;
  head.resize(bytes);
  DWORD read = 0;
  if (!ReadFile(file, head.data(), bytes, &read, nullptr)) read = 0;
  CloseHandle(file);
  // Cut to what was really read, so a file shorter than the request leaves no zero padding for the
  // parser; a failed read gives an empty vector.
  head.resize(read);
  return head;
}

// A JPEG's thumbnail from the preview its camera stored in it, when there is
// one large enough.
std::optional<Bitmap32> ThumbnailFromExif(const std::string& path, int width, int height) {
  const std::string_view extension = ExtensionOf(path);
  if (!EqualsNoCase(extension, ".jpg") && !EqualsNoCase(extension, ".jpeg")) return std::nullopt;
  const std::vector<uint8_t> head = FileStart(WideFromUtf8(path), kJpegHeadBytes);
  const JpegHead facts = ReadJpegHead(head.data(), head.size());
  Bitmap32 preview;
  // The order matters: the offset and length are used only once HasPreview has confirmed them.
  if (!facts.HasPreview() || facts.width <= 0 ||
      !DecodePictureBytes(head.data() + facts.previewOffset, facts.previewLength, preview))
    return std::nullopt;
  return ThumbnailFromPreview(facts, preview, width, height);
}

// How long a window, and a thumbnail loader in the background, wait for a
// video's standing picture before they go on without it.
constexpr auto kWindowWait = std::chrono::seconds(10);
constexpr auto kThumbnailWait = std::chrono::seconds(60);

}  // namespace

std::shared_ptr<const Bitmap32> RenderSmallPreview(const std::string& path, int width, int height) {
  if (MediaKindOf(path) == MediaKind::kVideo) {
    std::optional<VideoPreview> video = RenderVideoPreview(path, width, height);
    return video ? video->picture : nullptr;
  }
  FittedPicture fitted = RenderFitted(PathFromUtf8(path), width, height, RgbColor(0, 0, 0));
  // RenderFitted hands back a background-filled picture even for an unreadable file, so the flag
  // decides, not the picture.
  if (!fitted.pictureOpened) return nullptr;
  return std::make_shared<Bitmap32>(std::move(fitted.picture));
}

std::shared_ptr<const Bitmap32> RenderThumbnailPicture(const std::string& path, int width, int height) {
  if (MediaKindOf(path) == MediaKind::kVideo) {
    std::optional<VideoStill> still = GrabVideoStillWithin(PathFromUtf8(path), width, height, kThumbnailWait);
    if (!still) return nullptr;
    // The still arrives with its aspect kept, so it is drawn over the full bounds to leave no
    // bars.
    auto stretched = std::make_shared<Bitmap32>(width, height, MakePixel(0, 0, 0));
    still->picture.SetFilter(ScaleFilter::kLinear);
    stretched->DrawScaled(stretched->Bounds(), still->picture);
    return stretched;
  }
  std::optional<Bitmap32> picture = ThumbnailFromExif(path, width, height);
  if (!picture) picture = WicPictureLoader().LoadStretched(PathFromUtf8(path), width, height);
  if (!picture) return nullptr;
  return std::make_shared<Bitmap32>(std::move(*picture));
}


std::optional<VideoPreview> RenderVideoPreview(const std::string& path, int width, int height) {
  if (width <= 0 || height <= 0) return std::nullopt;
  std::optional<VideoStill> still = GrabVideoStillWithin(PathFromUtf8(path), width, height, kWindowWait);
  if (!still) return std::nullopt;
  // The black ground shows wherever the still is smaller than the box: a 109 x 54 still in 109 x
  // 81 lands at (0, 13).
  auto picture = std::make_shared<Bitmap32>(width, height, MakePixel(0, 0, 0));
  // Already fitted: centred.
  picture->CopyRect((width - still->picture.Width()) / 2, (height - still->picture.Height()) / 2, still->picture,
                    still->picture.Bounds());
  return VideoPreview{std::move(picture), still->width, still->height, still->duration};
}

}  // namespace gd
