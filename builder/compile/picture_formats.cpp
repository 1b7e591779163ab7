/*
 * Sorts pictures into kinds by extension alone, without opening the file, and words what a
 * computer lacking a kind's decoder is told. The kind found by PictureFormatOf selects the
 * sentence, and an empty sentence marks a kind that needs no extra decoder. The per-file report
 * and the message for a whole list are both built from these sentences.
 */
#include "builder/compile/picture_formats.h"

#include <algorithm>
#include <array>
#include <utility>

#include "package/ascii_case.h"
#include "package/media_kind.h"

namespace gd {
namespace {

// Extensions are compared whole, so .TIF and .TIFF each need a row. An extension without a row
// counts as packed as it is.
constexpr std::array<std::pair<std::string_view, PictureFormat>, 8> kConverted{{
    {".TIF", PictureFormat::kTiff},
    {".TIFF", PictureFormat::kTiff},
    {".HEIC", PictureFormat::kHeic},
    {".HEIF", PictureFormat::kHeif},
    {".WEBP", PictureFormat::kWebp},
    {".AVIF", PictureFormat::kAvif},
    {".JXR", PictureFormat::kJpegXr},
    {".WDP", PictureFormat::kJpegXr},
}};

}  // namespace

PictureFormat PictureFormatOf(std::string_view path) {
  const std::string_view extension = ExtensionOf(path);
  for (const auto& [known, format] : kConverted) {
    if (EqualsNoCase(extension, known)) return format;
  }
  return PictureFormat::kPackedAsItIs;
}

std::string_view MissingDecoderText(PictureFormat format) {
  switch (format) {
    case PictureFormat::kHeic:
      return "HEIC pictures need the HEIF Image Extensions from the Microsoft Store on this computer";
    case PictureFormat::kHeif:
      return "HEIF pictures need the HEIF Image Extensions from the Microsoft Store on this computer";
    case PictureFormat::kWebp:
      return "WebP pictures need the WebP Image Extensions from the Microsoft Store on this computer";
    case PictureFormat::kAvif:
      return "AVIF pictures need the AV1 Video Extension from the Microsoft Store on this computer";
    case PictureFormat::kJpegXr:
      return "JPEG XR pictures need the JPEG XR decoder of Windows 7 or later on this computer";
    case PictureFormat::kTiff:
    case PictureFormat::kPackedAsItIs: break;
  }
  return {};
}

std::string MissingDecoderReport(PictureFormat format, const std::string& path) {
  return std::string(MissingDecoderText(format)) + ": " + path;
}

std::string MissingDecodersMessage(const std::vector<std::string>& paths,
                                   const std::function<bool(const std::string& extension)>& decodes) {
  std::vector<PictureFormat> missing;
  // Kept apart from `missing` because two extensions can share a kind: after .jxr proves readable,
  // .wdp is still asked about, but after .jxr fails, .wdp is skipped as already reported.
  std::vector<std::string> asked;
  for (const std::string& path : paths) {
    const PictureFormat format = PictureFormatOf(path);
    if (MissingDecoderText(format).empty() || std::count(missing.begin(), missing.end(), format)) continue;
    const std::string extension = LowerAscii(ExtensionOf(path));
    if (std::count(asked.begin(), asked.end(), extension)) continue;
    asked.push_back(extension);
    if (!decodes(extension)) missing.push_back(format);
  }
  if (missing.empty()) return {};
  std::string text;
  // Each sentence ends its line with \r; the \r that opens the closing text then leaves a blank
  // line between them.
  for (PictureFormat format : missing) text += std::string(MissingDecoderText(format)) + ".\r";
  return text + "\rThe pictures stay in the list; they show once this computer reads them.";
}

}  // namespace gd
