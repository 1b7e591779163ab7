#include "package/media_kind.h"

#include <array>
#include <utility>

#include "package/ascii_case.h"

namespace gd {
namespace {

// Pictures of today's phones, downloads and scanners (HEIC, WebP, TIFF, ...)
// stand beside the classic kinds; which of them the build converts is the
// build's own rule. So do the videos and sounds phones and cameras record.
constexpr std::array<std::pair<std::string_view, MediaKind>, 32> kKinds{{
    {".GIF", MediaKind::kImage},  {".JPG", MediaKind::kImage},  {".BMP", MediaKind::kImage},
    {".JPEG", MediaKind::kImage}, {".PNG", MediaKind::kImage},  {".TIF", MediaKind::kImage},
    {".TIFF", MediaKind::kImage}, {".HEIC", MediaKind::kImage}, {".HEIF", MediaKind::kImage},
    {".WEBP", MediaKind::kImage}, {".AVIF", MediaKind::kImage}, {".JXR", MediaKind::kImage},
    {".WDP", MediaKind::kImage},  {".AVI", MediaKind::kVideo},  {".MPG", MediaKind::kVideo},
    {".MPEG", MediaKind::kVideo}, {".WMV", MediaKind::kVideo},  {".ASF", MediaKind::kVideo},
    {".SWF", MediaKind::kFlash},  {".FLA", MediaKind::kFlash},  {".WAV", MediaKind::kAudio},
    {".MID", MediaKind::kAudio},  {".MP3", MediaKind::kAudio},  {".WMA", MediaKind::kAudio},
    {".MP4", MediaKind::kVideo},  {".M4V", MediaKind::kVideo},  {".MOV", MediaKind::kVideo},
    {".3GP", MediaKind::kVideo},  {".MKV", MediaKind::kVideo},  {".M4A", MediaKind::kAudio},
    {".AAC", MediaKind::kAudio},  {".FLAC", MediaKind::kAudio},
}};

}  // namespace

std::string_view ExtensionOf(std::string_view path) {
  const size_t folder = path.find_last_of("/\\:");
  const std::string_view name = folder == std::string_view::npos ? path : path.substr(folder + 1);
  const size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string_view() : name.substr(dot);
}

MediaKind MediaKindOfExtension(std::string_view extension) {
  for (const auto& [known, kind] : kKinds) {
    if (EqualsNoCase(extension, known)) return kind;
  }
  return MediaKind::kOther;
}

std::vector<std::string_view> ExtensionsOfKind(MediaKind kind) {
  std::vector<std::string_view> extensions;
  for (const auto& [known, k] : kKinds) {
    if (k == kind) extensions.push_back(known);
  }
  return extensions;
}

}  // namespace gd
